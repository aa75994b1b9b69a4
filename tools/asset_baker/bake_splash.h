#pragma once

#include <filesystem>

namespace pellora {

// The splash's mark of the game, a ball resting on a track of two tiles ("UI/SplashMark"), as a
// PNG file under `out`.
void BakeSplash(const std::filesystem::path& out);

}  // namespace pellora
