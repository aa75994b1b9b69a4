#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pellora {

// IMA ADPCM, mono, as WAV files hold it (format tag 0x11): a quarter of 16-bit PCM's size. Blocks
// of `blockAlign` bytes, each a 4-byte header (the block's first sample and the step index)
// followed by two 4-bit codes a byte, the low nibble first; the last block may be shorter.
inline constexpr std::uint16_t kWaveFormatImaAdpcm = 0x11;

// The samples a whole block holds.
int ImaAdpcmSamplesPerBlock(int blockAlign);

// Each code is the one of the sixteen that lands nearest the sample, so errors do not add up.
// `blockAlign` must be at least 5.
std::vector<std::uint8_t> EncodeImaAdpcm(const std::vector<std::int16_t>& samples, int blockAlign);

// Every sample the blocks hold. False when the data ends inside a block's header.
bool DecodeImaAdpcm(std::string_view blocks, int blockAlign, std::vector<std::int16_t>& samples);

}  // namespace pellora
