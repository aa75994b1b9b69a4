#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace pellora::levels {

// Makes the fifty levels: the hand-made lessons first, then generated boards of rising
// difficulty, each kept only when the solver finds it winnable and as hard as its place asks,
// and unlike every level before it up to rotation and mirroring. Writes Level_1.json to
// Level_50.json into `out`, each with a shortest solution as its hints. The boards come from
// the game's board templates in `resources`. False when a level could not be made.
// `jobs` climbs run at once; the levels are the same for any number.
bool GenerateLevels(const std::filesystem::path& resources, const std::filesystem::path& out, std::uint64_t seed,
                    int jobs, std::ostream& progress);

}  // namespace pellora::levels
