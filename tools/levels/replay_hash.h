#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/replay.h"

namespace pellora::levels {

// A replay in 64 bits: at the end every ball's position and resting record to the bit, its
// state, every hole's flag and how the replay ended, and every ball's position at each look on
// the way. Two builds that give the same value played the level the same.
std::uint64_t ReplayHash(const ReplayResult& result);

// "Level_N <16 hex digits>\n" for the hints of level `number` replayed from `resources`.
std::string HintReplayHashLine(const std::filesystem::path& resources, int number);

// The lines of each of `numbers`: the text both the native and the web build must give.
std::string HintReplayHashes(const std::filesystem::path& resources, const std::vector<int>& numbers);

}  // namespace pellora::levels
