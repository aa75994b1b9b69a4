#include "platform/ui/safe_area.h"

#include "platform/core/event.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_root.h"

namespace pellora {

void SafeArea::OnStart() {
  beforeDraw_ = engine().BeforeDraw().Listen(this, &SafeArea::BeforeDraw);
  BeforeDraw();
}

void SafeArea::BeforeDraw() {
  const UiRoot* root = FindUiRoot(gameObject());
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (root == nullptr || rect == nullptr) return;
  const Rect whole = root->ScreenRect();
  const Rect safe = root->SafeRect();
  rect->anchorMin = {0.0f, 0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f, 0.0f};
  rect->pivot = {0.5f, 0.5f, 0.0f};
  rect->sizeDelta = {safe.Width() - whole.Width(), safe.Height() - whole.Height(), 0.0f};
  transform().SetLocalPosition({(safe.xMin + safe.xMax) * 0.5f - (whole.xMin + whole.xMax) * 0.5f,
                                (safe.yMin + safe.yMax) * 0.5f - (whole.yMin + whole.yMax) * 0.5f, 0.0f});
}

}  // namespace pellora
