#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/vector3.h"
#include "platform/render/color.h"
#include "platform/resources/texture.h"

namespace pellora {

class Engine;

// A box on the screen in pixels, x to the right and y up from the bottom-left.
struct ScreenBox {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 0.0f;
  float yMax = 0.0f;
};

// One picture (or plain rectangle) of the UI pass.
struct UiQuad {
  // Screen pixels: the rectangle's bottom-left, bottom-right, top-right and top-left corners.
  std::array<Vector3, 4> corners;
  // Null draws the colour alone.
  std::shared_ptr<const Texture> texture;
  Color color;
  // Only this part of the screen shows it: the window of the scroll view it lies in.
  std::optional<ScreenBox> clip;
};

// What the UI pass draws, over the 3D pass: every UI root in its sorting order (earlier roots
// below later ones), each tree parents first so children cover their parents. Images that are
// fully transparent draw nothing. A picture that cannot be loaded is left out, and logged once
// per sprite path into `reported`.
std::vector<UiQuad> BuildUiView(Engine& engine, std::set<std::string>& reported);

}  // namespace pellora
