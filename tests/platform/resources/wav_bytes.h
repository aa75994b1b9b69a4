/*
 * Builds WAVE files in memory for tests from the inside out: Format bytes and samples become
 * chunks, and the joined chunks become one file.
 */
#pragma once

#include <string>
#include <string_view>

namespace pellora::testing {

// The pieces of a RIFF WAVE file, little-endian.
inline std::string U16(unsigned value) {
  return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff)};
}
inline std::string U32(unsigned value) { return U16(value & 0xffff) + U16(value >> 16); }
inline std::string Chunk(std::string_view id, std::string_view body) {
  // The size leaves out the pad byte: a 3-byte body says 3 but makes a chunk of 12 bytes.
  std::string chunk = std::string(id) + U32(static_cast<unsigned>(body.size())) + std::string(body);
  if (body.size() % 2 == 1) chunk += '\0';
  return chunk;
}
inline std::string Format(unsigned encoding, unsigned channels, unsigned rate, unsigned bits) {
  const unsigned block = channels * bits / 8;
  return U16(encoding) + U16(channels) + U32(rate) + U32(rate * block) + U16(block) + U16(bits);
}
inline std::string Riff(std::string_view chunks) {
  return "RIFF" + U32(static_cast<unsigned>(chunks.size() + 4)) + "WAVE" + std::string(chunks);
}

}  // namespace pellora::testing
