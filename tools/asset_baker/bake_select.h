#pragma once

#include <filesystem>

namespace pellora {

// The level list's and the skin panel's pictures: item backgrounds, the selected frame, the
// locked covers, the finished badge and the page dot, as PNG files under `out`/UI.
void BakeSelect(const std::filesystem::path& out);

}  // namespace pellora
