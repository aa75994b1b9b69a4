#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "progress/player_data.h"
#include "tests/test_case_names.h"
#include "tools/levels/replay_hash.h"

namespace pellora {
namespace {

// The stored line of level `number`, empty when the file has none.
std::string StoredLine(int number) {
  std::ifstream file(PELLORA_HINT_REPLAY_HASHES);
  const std::string prefix = "Level_" + std::to_string(number) + " ";
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) return line + '\n';
  }
  return {};
}

// Each level's hints replayed as a player plays them, and the way and the end of it, to the bit,
// against the stored value, which the web build must match too. A change that moves a ball by
// a bit at any moment, fills another hole or ends a level another way fails here; one meant to
// do so writes the file again (docs/determinism.md).
class HintReplayHash : public ::testing::TestWithParam<int> {};

TEST_P(HintReplayHash, IsAsStored) {
  const int number = GetParam();
  EXPECT_EQ(levels::HintReplayHashLine(PELLORA_RESOURCE_DIR, number), StoredLine(number))
      << "If the change is meant to change how the balls move: build/release/pellora-levels hash --out "
      << PELLORA_HINT_REPLAY_HASHES;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintReplayHash, ::testing::Range(1, PlayerData::LevelCount + 1),
                         ::pellora::testing::LevelCaseName{});

}  // namespace
}  // namespace pellora
