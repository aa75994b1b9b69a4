/*
 * Registers further UI components by template name, each field string paired with a member
 * pointer; the strings must match what the templates say. BannerClearance, UIManager and
 * SwipeTouchArea expose no fields, so a template can name them but set nothing on them here.
 */
#include "ui/ui_component_types.h"

#include "platform/resources/component_registry.h"
#include "ui/banner_clearance.h"
#include "ui/global_panel.h"
#include "ui/landscape_place.h"
#include "ui/self_scale.h"
#include "ui/swipe_touch_area.h"
#include "ui/tween_traits.h"
#include "ui/ui_manager.h"

namespace pellora {

void RegisterUiGameComponents(ComponentRegistry& registry) {
  registry.Register<BannerClearance>("BannerClearance");
  registry.Register<LandscapePlace>("LandscapePlace")
      .Field("anchorMin", &LandscapePlace::anchorMin)
      .Field("anchorMax", &LandscapePlace::anchorMax)
      .Field("pivot", &LandscapePlace::pivot)
      .Field("position", &LandscapePlace::position)
      .Field("sizeDelta", &LandscapePlace::sizeDelta);
  // UIManager's gesture and hintTween are public but belong to the running hint, so they get no
  // field name.
  registry.Register<UIManager>("UIManager");
  registry.Register<GlobalPanel>("GlobalPanel")
      .Field("text_Coin", &GlobalPanel::text_Coin)
      .Field("image_Coin", &GlobalPanel::image_Coin);
  registry.Register<SelfScale>("SelfScale")
      .Field("scaleMultiple", &SelfScale::scaleMultiple)
      .Field("tweenTime", &SelfScale::tweenTime)
      .Field("loopTimes", &SelfScale::loopTimes)
      .Field("loopType", &SelfScale::loopType)
      .Field("ease", &SelfScale::ease);
  registry.Register<SwipeTouchArea>("SwipeTouchArea");
}

}  // namespace pellora
