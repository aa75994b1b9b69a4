/*
 * Folds a replay's result, final board and trail into one 64-bit value and prints it as one line
 * per level. List sizes are hashed ahead of their items, so the boundaries between lists count
 * too. The order of the Add calls is part of the value: reordering them or adding a field changes
 * the hashes.
 */
#include "tools/levels/replay_hash.h"

#include <bit>
#include <cstdio>

namespace pellora::levels {
namespace {

// FNV-1a, fed bytes from numbers by shifting, so the value does not depend on byte order.
class Fnv1a {
 public:
  // Lowest byte first: 0x01020304 feeds 04, 03, 02, 01.
  void Add(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash_ ^= (value >> shift) & 0xffu;
      hash_ *= 0x100000001b3u;
    }
  }
  // Hashes bit patterns, not numeric values, so 0.0 and -0.0 differ.
  void Add(Vector3 v) {
    Add(std::bit_cast<std::uint32_t>(v.x));
    Add(std::bit_cast<std::uint32_t>(v.y));
    Add(std::bit_cast<std::uint32_t>(v.z));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace

std::uint64_t ReplayHash(const ReplayResult& result) {
  Fnv1a hash;
  hash.Add(static_cast<std::uint32_t>(result.loaded));
  hash.Add(static_cast<std::uint32_t>(result.won));
  hash.Add(static_cast<std::uint32_t>(result.outcome));
  hash.Add(static_cast<std::uint32_t>(result.positions.size()));
  // One index serves positions, states and `end.balls`, so all three must hold the same balls in
  // the same order.
  for (std::size_t i = 0; i < result.positions.size(); ++i) {
    hash.Add(result.positions[i]);
    hash.Add(static_cast<std::uint32_t>(result.states[i]));
    hash.Add(static_cast<std::uint32_t>(result.end.balls[i].hasIntoHole));
    hash.Add(result.end.balls[i].curPos);
  }
  hash.Add(static_cast<std::uint32_t>(result.end.holes.size()));
  for (const bool filled : result.end.holes) hash.Add(static_cast<std::uint32_t>(filled));
  hash.Add(static_cast<std::uint32_t>(result.trail.size()));
  for (const Vector3 position : result.trail) hash.Add(position);
  return hash.Value();
}

std::string HintReplayHashLine(const std::filesystem::path& resources, int number) {
  // The longest line is 35 characters, with an 11-character number, so it fits.
  char line[64] = {};
  std::snprintf(line, sizeof line, "Level_%d %016llx\n", number,
                static_cast<unsigned long long>(ReplayHash(Replay(resources, number))));
  return line;
}

std::string HintReplayHashes(const std::filesystem::path& resources, const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += HintReplayHashLine(resources, number);
  return text;
}

}  // namespace pellora::levels
