#pragma once

#include <filesystem>

namespace pellora {

// The app's icon for the browser's home screen and its install prompt, opaque and square,
// its picture inside the middle 60% so that a round or squircle mask leaves it whole:
// "Icons/App_192.png" and "Icons/App_512.png" under `out`.
void BakeIcons(const std::filesystem::path& out);

}  // namespace pellora
