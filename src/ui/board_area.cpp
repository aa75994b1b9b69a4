/*
 * Finds the free band by starting from the whole safe area and letting the visible graphics of two
 * panels push its top down or its bottom up. A banner raises the bottom further if it reaches
 * higher, and the margin comes off last. Sizes in reference units are multiplied by the root's
 * scale factor to match the screen boxes.
 */
#include "ui/board_area.h"

#include <algorithm>
#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/sample_ad_view.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_root.h"
#include "ui/panel.h"

namespace pellora {
namespace {

struct Bands {
  float centre = 0.0f;
  // The top of the free band and its bottom.
  float top = 0.0f;
  float bottom = 0.0f;
};

// An inactive object ends the walk, so its children do not count either; a fully transparent
// graphic takes no room, but its children are still visited.
void Fold(const GameObject& object, Bands& bands) {
  if (!object.ActiveSelf()) return;
  if (const auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && graphic->color.a > 0.0f) {
    const ScreenBox box = BoxOnScreen(object);
    // The middle of a box decides its side: with the centre at 500, a box from 450 to 600 lowers
    // the top to 450.
    if ((box.yMin + box.yMax) * 0.5f > bands.centre) {
      bands.top = std::min(bands.top, box.yMin);
    } else {
      bands.bottom = std::max(bands.bottom, box.yMax);
    }
  }
  for (const auto& child : object.Children()) Fold(*child, bands);
}

}  // namespace

ScreenBox BoardArea(const GameObject& uiRoot) {
  const auto* root = uiRoot.GetComponent<UiRoot>();
  if (root == nullptr) return {};
  const Screen& screen = root->engine().GetScreen();
  const ScreenBox safe = SafeBox(screen);
  Bands bands{(safe.yMin + safe.yMax) * 0.5f, safe.yMax, safe.yMin};
  for (const std::string_view name : {NameOf(Panel::MainPanel), "GlobalPanel"}) {
    for (const auto& child : uiRoot.Children()) {
      if (child->Name() == name) Fold(*child, bands);
    }
  }
  const float scale = root->ScaleFactor();
  if (BannerShown(root->engine())) bands.bottom = std::max(bands.bottom, safe.yMin + BannerHeight * scale);
  const float margin = BoardMargin * scale;
  ScreenBox area{safe.xMin + margin, bands.bottom + margin, safe.xMax - margin, bands.top - margin};
  // When the controls and margins leave no room, the area shrinks to zero size instead of turning
  // inside out.
  area.xMax = std::max(area.xMax, area.xMin);
  area.yMax = std::max(area.yMax, area.yMin);
  return area;
}

}  // namespace pellora
