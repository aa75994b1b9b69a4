#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace pellora::levels {

// Makes levels 11 to 50 after the lessons as they stand in `resources`: for each stretch of the
// curve (curve.h), boards searched for that meet every rule of it (puzzle_search.h), then chosen
// so that the mistakes follow the curve's aim, each unlike every level before it up to rotation
// and mirroring and each played through in the engine before it is kept. Writes Level_11.json
// to Level_50.json into `out`, each with a shortest solution as its hints. False, saying why,
// when a level could not be made or the fifty break a rule of the curve; what was made is
// written all the same. `jobs` climbs run at once; the levels are the same for any number.
bool GenerateLevels(const std::filesystem::path& resources, const std::filesystem::path& out, std::uint64_t seed,
                    int jobs, std::ostream& progress);

}  // namespace pellora::levels
