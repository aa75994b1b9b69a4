#include "ui/banner_clearance.h"

#include <algorithm>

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
  const GameObject* parent = gameObject().Parent();
  transform().SetLocalPosition(restingPosition_);
  if (parent == nullptr || !BannerShown(engine())) return;
  // The parent's rectangle once: each of these would otherwise work it out up to the root.
  const Rect parentRect = LocalRect(*parent);
  // The controls kept clear under one parent rise together, so a column of them (a landscape
  // screen's) keeps its spacing as a row does.
  float lift = 0.0f;
  for (const auto& sibling : parent->Children()) {
    if (const auto* clearance = sibling->GetComponent<BannerClearance>();
        clearance != nullptr && sibling->ActiveSelf()) {
      lift = std::max(lift, clearance->LiftNeeded(parentRect));
    }
  }
  if (lift > 0.0f) transform().SetLocalPosition(restingPosition_ + Vector3{0.0f, lift, 0.0f});
}

float BannerClearance::LiftNeeded(const Rect& parentRect) const {
  const GameObject& object = gameObject();
  const float risen = transform().LocalPosition().y - restingPosition_.y;
  const float bottom = PivotInParentRect(object, parentRect).y + LocalRectIn(object, parentRect).yMin - risen;
  return parentRect.yMin + BannerHeight + Gap - bottom;
}

}  // namespace pellora
