#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pellora {

// Writes 8-bit pixels (`channels` 3 for RGB or 4 for RGBA, rows from the top) as the smallest
// PNG that keeps every pixel exact: a palette when there are at most 256 colours, else the
// fewest channels that hold them (grey, grey and alpha, RGB, RGBA), filtered and deflated
// whichever way of those PNG and zlib offer comes out smallest.
// Any PNG reader gives the same pixels back. Throws std::runtime_error naming the file.
void WritePng(const std::filesystem::path& file, int width, int height, int channels,
              const std::vector<std::uint8_t>& pixels);

// The same, as the file's bytes.
std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels);

}  // namespace pellora
