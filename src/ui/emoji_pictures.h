#pragma once

#include <string_view>

#include "platform/resources/texture.h"

namespace pellora {

class ComponentRegistry;

// The result panels' faces, "Emojis/emoji_completed1" to "4" and "Emojis/emoji_failed1" to "4":
// a round face whose mood picks the colour, the eyes and the mouth, four of each so the panels'
// random picks differ. Drawn by the game when a panel first shows one, rather than shipped.
inline constexpr std::string_view EmojiPrefix = "Emojis/emoji_";
inline constexpr int EmojiSize = 256;

// `variant` from 0 to 3.
Texture PaintEmoji(bool happy, int variant);

void MakeEmojiPictures(ComponentRegistry& registry);

}  // namespace pellora
