#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/vector3.h"
#include "platform/render/color.h"
#include "platform/render/font.h"
#include "platform/render/screen.h"
#include "platform/resources/texture.h"
#include "platform/ui/rect_transform.h"

namespace pellora {

class Engine;

// One picture (or plain rectangle) of the UI pass.
struct UiQuad {
  // Screen pixels: the rectangle's bottom-left, bottom-right, top-right and top-left corners.
  std::array<Vector3, 4> corners;
  // Null draws the colour alone.
  std::shared_ptr<const Texture> texture;
  Color color;
  // The part of the texture shown, in texture coordinates from its bottom-left.
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  // The texture holds signed distances in alpha (a font's atlas), not coverage.
  bool distanceField = false;
  // Only this part of the screen shows it: the window of the scroll view it lies in.
  std::optional<ScreenBox> clip;
  // Screen pixels: the rounding of the rectangle's corners, and how far its edge fades out
  // (a shadow's blur); zero keeps the plain rectangle.
  float cornerRadius = 0.0f;
  float softness = 0.0f;
};

// What the UI pass draws, over the 3D pass: every UI root in its sorting order (earlier roots
// below later ones), each tree parents first so children cover their parents, an object's
// image before its text and its text before its particles' pieces. Graphics that are fully
// transparent draw nothing; a button's own graphic is tinted by its look; a UiGroup fades
// everything under it, and keeps it drawn after it is hidden while it asks to be. A picture that
// cannot be loaded is left out and logged once per sprite path, and so is text while the font
// cannot be loaded.
class UiView {
 public:
  // Texts are drawn in `font`; without one, the default font is loaded from the engine's
  // resources on the first build.
  explicit UiView(std::shared_ptr<const Font> font = nullptr) : font_(std::move(font)) {}

  std::vector<UiQuad> Build(Engine& engine);

 private:
  const Font* TextFont(Engine& engine);

  std::shared_ptr<const Font> font_;
  bool fontFailed_ = false;
  std::set<std::string> reported_;
};

// The last quad that hides everything drawn before it, the 3D pass included: opaque, plain,
// square to the screen, unclipped, and over the whole of `area`. None when no quad does.
std::optional<std::size_t> CoveringQuad(const std::vector<UiQuad>& quads, const ScreenBox& area);

// The tint of a button's own graphic when pressed and when disabled.
inline constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1.0f};
inline constexpr Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace pellora
