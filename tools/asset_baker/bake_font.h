#pragma once

#include <filesystem>

namespace pellora {

// The UI's font: DejaVu Sans from the system's fonts-dejavu-core, its printable ASCII glyphs
// as signed distances in an atlas ("Fonts/DejaVuSans.png") with their metrics, as JSON, beside
// it ("Fonts/DejaVuSans.font"), under `out`. Throws std::runtime_error naming the font file
// when it is missing or unreadable.
void BakeFont(const std::filesystem::path& out);

}  // namespace pellora
