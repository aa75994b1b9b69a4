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

// The free band between the controls on either side of the centre: above and below it on a
// portrait screen, left and right of it on a landscape one.
struct Bands {
  bool across = false;
  float centre = 0.0f;
  // The far edge of the free band and its near edge: its top and bottom, or its right and left.
  float high = 0.0f;
  float low = 0.0f;
};

void Fold(const GameObject& object, Bands& bands) {
  if (!object.ActiveSelf()) return;
  if (const auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && graphic->color.a > 0.0f) {
    const ScreenBox box = BoxOnScreen(object);
    const float lowEdge = bands.across ? box.xMin : box.yMin;
    const float highEdge = bands.across ? box.xMax : box.yMax;
    if ((lowEdge + highEdge) * 0.5f > bands.centre) {
      bands.high = std::min(bands.high, lowEdge);
    } else {
      bands.low = std::max(bands.low, highEdge);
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
  const bool across = Landscape(screen);
  Bands bands = across ? Bands{true, (safe.xMin + safe.xMax) * 0.5f, safe.xMax, safe.xMin}
                       : Bands{false, (safe.yMin + safe.yMax) * 0.5f, safe.yMax, safe.yMin};
  for (const std::string_view name : {NameOf(Panel::MainPanel), "GlobalPanel"}) {
    for (const auto& child : uiRoot.Children()) {
      if (child->Name() == name) Fold(*child, bands);
    }
  }
  const float scale = root->ScaleFactor();
  const float margin = (across ? BoardMarginBeside : BoardMargin) * scale;
  const float bannerTop = BannerShown(root->engine()) ? safe.yMin + BannerHeight * scale + margin : safe.yMin;
  // On its side the board takes the whole height: nothing stands above or below it but the
  // banner, and its frame's own padding keeps it off the screen's edge.
  ScreenBox area = across ? ScreenBox{bands.low + margin, bannerTop, bands.high - margin, safe.yMax}
                          : ScreenBox{safe.xMin + margin, std::max(bands.low + margin, bannerTop), safe.xMax - margin,
                                      bands.high - margin};
  area.xMax = std::max(area.xMax, area.xMin);
  area.yMax = std::max(area.yMax, area.yMin);
  return area;
}

}  // namespace pellora
