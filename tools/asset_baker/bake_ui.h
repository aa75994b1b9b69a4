#pragma once

#include <filesystem>

namespace pellora {

// The placeholder pictures of the screen overlay: the hint gesture's hand ("UI/Hand") and the
// coin ("UI/Coin"), as PNG files under `out`.
void BakeUi(const std::filesystem::path& out);

}  // namespace pellora
