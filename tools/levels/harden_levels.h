#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace pellora::levels {

// Puts harder boards in place of the shipped levels `numbers` (read, like every other level,
// from `shipped`): several climbs from each named level's board toward the floor of its group,
// and in its place the hardest board found that is no harder than the level after it, leaves the
// fifty on the curve (curve.h) and plays in the engine as the rules model plays it. A level keeps its board when
// nothing found is harder. Writes the replaced levels into `out`. The boards depend on `seed` alone, not on `jobs`.
// False when a level kept its old board.
bool HardenLevels(const std::filesystem::path& resources, const std::filesystem::path& shipped,
                  const std::filesystem::path& out, const std::vector<int>& numbers, std::uint64_t seed, int jobs,
                  std::ostream& progress);

}  // namespace pellora::levels
