/*
 * Switches a control between its template's place and its landscape place as the screen's shape
 * changes, checking before each draw but writing only on a change.
 */
#include "ui/landscape_place.h"

#include "platform/core/event.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "ui/banner_clearance.h"

namespace pellora {

void LandscapePlace::OnStart() {
  if (const auto* rect = gameObject().GetComponent<RectTransform>()) {
    // Must be captured before the first BeforeDraw, which may overwrite these values with the
    // landscape ones.
    portrait_ = {rect->anchorMin, rect->anchorMax, rect->pivot, transform().LocalPosition(), rect->sizeDelta};
  }
  beforeDraw_ = engine().BeforeDraw().Listen(this, &LandscapePlace::BeforeDraw);
  BeforeDraw();
}

void LandscapePlace::BeforeDraw() {
  const bool landscape = Landscape(engine().GetScreen());
  // The optional starts empty and equals neither shape, so the first call always applies a place.
  if (landscape_ == landscape) return;
  landscape_ = landscape;
  const Vector3 size = sizeDelta == Vector3::Zero() ? portrait_.sizeDelta : sizeDelta;
  Apply(landscape ? Place{anchorMin, anchorMax, pivot, position, size} : portrait_);
}

void LandscapePlace::Apply(const Place& place) {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  rect->anchorMin = place.anchorMin;
  rect->anchorMax = place.anchorMax;
  rect->pivot = place.pivot;
  rect->sizeDelta = place.sizeDelta;
  if (auto* clearance = gameObject().GetComponent<BannerClearance>()) {
    // BannerClearance sets the position from its own resting place before each draw, so a position
    // written directly would be lost.
    clearance->SetRestingPosition(place.position);
  } else {
    transform().SetLocalPosition(place.position);
  }
}

}  // namespace pellora
