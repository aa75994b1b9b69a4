#pragma once

#include <filesystem>

#include "platform/device/frame_source.h"

namespace pellora {

// Writes the frame as a PNG file, replacing any file of that name. Throws std::runtime_error
// naming the file when the frame is malformed or the file cannot be written.
void WritePngFile(const std::filesystem::path& file, const CapturedFrame& frame);

}  // namespace pellora
