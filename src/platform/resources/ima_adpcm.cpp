/*
 * Converts 16-bit samples to 4-bit codes in self-contained blocks and back. Both directions
 * advance the same Channel state, so the encoder measures each choice against the very value the
 * decoder will rebuild. The encoder tries every starting step for each block and keeps the trial
 * with the least squared error; the decoder reads the starting state from the header and replays
 * the codes.
 */
#include "platform/resources/ima_adpcm.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace pellora {
namespace {

constexpr std::array<int, 89> kSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> kIndexChange = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kHeaderBytes = 4;

// The decoder's state, which the encoder keeps in step with.
struct Channel {
  int predicted = 0;
  int index = 0;

  // What `code` makes of the state, without changing it.
  int Next(int code) const {
    const int step = kSteps[static_cast<std::size_t>(index)];
    // Each shift drops its fraction separately, so the sum must not be folded into one product. At
    // index 0 the step is 7: code 7 gives 0 + 1 + 3 + 7 = 11, and code 15 subtracts the same 11.
    int difference = step >> 3;
    if ((code & 1) != 0) difference += step >> 2;
    if ((code & 2) != 0) difference += step >> 1;
    if ((code & 4) != 0) difference += step;
    return std::clamp((code & 8) != 0 ? predicted - difference : predicted + difference, -32768, 32767);
  }
  void Take(int code) {
    // The prediction comes first because Next needs the step from before this code. Then codes
    // with low bits 0 to 3 shrink the step and 4 to 7 grow it, whatever the sign bit; the clamp
    // keeps the index inside kSteps.
    predicted = Next(code);
    index = std::clamp(index + kIndexChange[static_cast<std::size_t>(code & 7)], 0, 88);
  }
  int Nearest(int sample) const {
    int best = 0;
    for (int code = 1; code < 16; ++code) {
      // A tie keeps the lower code: at index 0, codes 0 and 8 both change nothing, and 0 is
      // chosen.
      if (std::abs(Next(code) - sample) < std::abs(Next(best) - sample)) best = code;
    }
    return best;
  }
};

}  // namespace

// The header itself carries one sample and each later byte two: 256 bytes hold 1 + 252 * 2 = 505.
int ImaAdpcmSamplesPerBlock(int blockAlign) { return 1 + (blockAlign - kHeaderBytes) * 2; }

namespace {

struct Block {
  std::vector<std::uint8_t> bytes;
  double squaredError = 0.0;
};

Block EncodeBlock(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t end, int startIndex) {
  Channel channel{samples[first], startIndex};
  const auto head = static_cast<std::uint16_t>(samples[first]);
  Block block;
  // The first sample is stored exactly, low byte first, so it adds no error: -2 is 0xFFFE and is
  // written as FE, FF.
  block.bytes = {static_cast<std::uint8_t>(head & 0xFF), static_cast<std::uint8_t>(head >> 8),
                 static_cast<std::uint8_t>(startIndex), 0};
  const auto code = [&](std::size_t i) {
    const int chosen = channel.Nearest(samples[i]);
    channel.Take(chosen);
    const double error = static_cast<double>(samples[i]) - channel.predicted;
    block.squaredError += error * error;
    return chosen;
  };
  for (std::size_t i = first + 1; i < end; i += 2) {
    const int low = code(i);
    // The low code must be chosen first, since it moves the state the high one starts from. When
    // the samples run out halfway through a byte, the high nibble is 0, which decodes to one extra
    // sample at the end.
    const int high = i + 1 < end ? code(i + 1) : 0;
    block.bytes.push_back(static_cast<std::uint8_t>(low | high << 4));
  }
  return block;
}

}  // namespace

// Each block's header names the step it starts from; the one whose block comes out nearest is
// taken, so a loud start is not spent growing the step from wherever the last block left it.
std::vector<std::uint8_t> EncodeImaAdpcm(const std::vector<std::int16_t>& samples, int blockAlign) {
  const auto perBlock = static_cast<std::size_t>(ImaAdpcmSamplesPerBlock(blockAlign));
  std::vector<std::uint8_t> out;
  for (std::size_t first = 0; first < samples.size(); first += perBlock) {
    const std::size_t end = std::min(samples.size(), first + perBlock);
    Block best = EncodeBlock(samples, first, end, 0);
    for (int index = 1; index < static_cast<int>(kSteps.size()); ++index) {
      Block block = EncodeBlock(samples, first, end, index);
      // Equal errors keep the lowest index, so a block of a single sample, whose error is always
      // 0, starts from index 0.
      if (block.squaredError < best.squaredError) best = std::move(block);
    }
    out.insert(out.end(), best.bytes.begin(), best.bytes.end());
  }
  return out;
}

bool DecodeImaAdpcm(std::string_view blocks, int blockAlign, std::vector<std::int16_t>& samples) {
  samples.clear();
  const auto blockSize = static_cast<std::size_t>(blockAlign);
  for (std::size_t at = 0; at < blocks.size(); at += blockSize) {
    const std::string_view block = blocks.substr(at, blockSize);
    // A short last block is decoded as far as it goes, but it needs a whole header; on failure the
    // samples of earlier blocks stay in the output.
    if (block.size() < kHeaderBytes) return false;
    const auto byte = [&block](std::size_t i) { return static_cast<std::uint8_t>(block[i]); };
    Channel channel;
    // The cast brings the sign back: bytes FE, FF make 65534, which becomes -2.
    channel.predicted = static_cast<std::int16_t>(byte(0) | byte(1) << 8);
    // The index byte comes from the file and can reach 255, past the end of kSteps, so it is
    // capped.
    channel.index = std::min<int>(byte(2), 88);
    samples.push_back(static_cast<std::int16_t>(channel.predicted));
    for (std::size_t i = kHeaderBytes; i < block.size(); ++i) {
      for (const int code : {byte(i) & 0x0F, byte(i) >> 4}) {
        channel.Take(code);
        samples.push_back(static_cast<std::int16_t>(channel.predicted));
      }
    }
  }
  return true;
}

}  // namespace pellora
