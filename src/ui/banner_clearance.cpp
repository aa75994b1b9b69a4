#include "ui/banner_clearance.h"

#include "platform/core/event.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/sample_ad_view.h"
#include "platform/ui/rect_transform.h"

namespace pellora {

void BannerClearance::OnStart() {
  restingPosition_ = transform().LocalPosition();
  beforeDraw_ = engine().BeforeDraw().Listen(this, &BannerClearance::BeforeDraw);
  BeforeDraw();
}

void BannerClearance::SetRestingPosition(Vector3 position) {
  restingPosition_ = position;
  BeforeDraw();
}

void BannerClearance::BeforeDraw() {
  GameObject& object = gameObject();
  const GameObject* parent = object.Parent();
  transform().SetLocalPosition(restingPosition_);
  if (parent == nullptr || !BannerShown(engine())) return;
  // The parent's rectangle once: each of these would otherwise work it out up to the root.
  const Rect parentRect = LocalRect(*parent);
  const float bottom = PivotInParentRect(object, parentRect).y + LocalRectIn(object, parentRect).yMin;
  const float bannerTop = parentRect.yMin + BannerHeight;
  const float lift = bannerTop + Gap - bottom;
  if (lift > 0.0f) transform().SetLocalPosition(restingPosition_ + Vector3{0.0f, lift, 0.0f});
}

}  // namespace pellora
