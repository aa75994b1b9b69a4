#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace pellora::levels {

// Makes the fifty levels: the hand-made lessons first, then, group by group, boards climbed to
// the group's floor (curve.h) and chosen so that the effort rises, each unlike every level
// before it up to rotation and mirroring, and each played through in the engine before it is
// kept. Writes Level_1.json to Level_50.json into `out`, each with a shortest solution as its
// hints. `resources` are the game's, for the engine. False, saying why, when a level could not
// be made; when only the last falls short of its floor, the fifty are written all the same, the
// last the highest board found, for `pellora-levels harden 50` to climb on from. `jobs` climbs
// run at once; the levels are the same for any number.
bool GenerateLevels(const std::filesystem::path& resources, const std::filesystem::path& out, std::uint64_t seed,
                    int jobs, std::ostream& progress);

}  // namespace pellora::levels
