#pragma once

#include <filesystem>

namespace pellora {

// The UI's font: Quicksand Bold, a rounded face, from the system's fonts-quicksand, its
// printable ASCII glyphs as signed distances in an atlas of raw bytes ("Fonts/Quicksand.atlas")
// with their metrics, as JSON, beside it ("Fonts/Quicksand.font"), under `out`. Throws
// std::runtime_error naming the font file when it is missing or unreadable.
void BakeFont(const std::filesystem::path& out);

}  // namespace pellora
