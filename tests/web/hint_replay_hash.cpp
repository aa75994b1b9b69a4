// The hint replay's hashes from the game built for the web, run under node: the lines that
// `pellora-levels hash` prints natively, which tests/web/run compares with the stored ones.

#include <cstdio>
#include <vector>

#include "progress/player_data.h"
#include "tools/levels/replay_hash.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: node pellora_replay_hash.js RESOURCE_DIR\n", stderr);
    return 2;
  }
  std::vector<int> numbers;
  for (int n = 1; n <= pellora::PlayerData::LevelCount; ++n) numbers.push_back(n);
  std::fputs(pellora::levels::HintReplayHashes(argv[1], numbers).c_str(), stdout);
  return 0;
}
