#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace pellora::levels {

// Puts harder boards in place of the shipped levels `numbers` (read, like every other level,
// from `shipped`): climbs from the hardest shipped levels and from random boards, on up to
// 7 x 9 tiles, aimed at the last of them taking at least 10 swipes in a search of 300 states
// and the others 9 in 150. A level is replaced only by a board that meets its aim, no harder than the board after
// it, with traps, on tracks unlike every other level's, and that replays as the solver played
// it; the rest of the levels are left as they are. Writes the replaced levels into `out`. The
// boards depend on `seed` alone, not on `jobs`. False when a level kept its old board.
bool HardenLevels(const std::filesystem::path& resources, const std::filesystem::path& shipped,
                  const std::filesystem::path& out, const std::vector<int>& numbers, std::uint64_t seed, int jobs,
                  std::ostream& progress);

}  // namespace pellora::levels
