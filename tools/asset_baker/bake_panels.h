#pragma once

#include <filesystem>

namespace pellora {

// The panels' pictures as PNG files under `out`: the success faces "Emojis/emoji_completed1..4",
// the failure faces "Emojis/emoji_failed1..4", and the button icons under "UI/Icons/".
void BakePanels(const std::filesystem::path& out);

}  // namespace pellora
