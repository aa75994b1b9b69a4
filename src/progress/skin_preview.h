#pragma once

#include <string_view>

#include "platform/resources/texture.h"
#include "progress/skin_layout.h"

namespace pellora {

// The skin panel's picture of a skin: the ball wearing its texture, tilted towards the viewer
// and lit from the upper left, on a clear background. Drawn from the texture the ball wears
// when the panel first shows it, so it always agrees with the ball and costs no download.
inline constexpr std::string_view SkinPreviewPrefix = "SkinUIImages/Skin_";
inline constexpr int SkinPreviewSize = 160;

Texture PaintSkinPreview(const Texture& skin, SkinLayout layout);

}  // namespace pellora
