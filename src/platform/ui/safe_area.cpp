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

const UiRoot* SafeArea::Root() {
  const std::uint64_t version = engine().ActiveComponentsVersion();
  if (!rootLookedFor_ || version != rootFoundAt_ || !root_) {
    root_ = Ref<UiRoot>(FindUiRoot(gameObject()));
    rootFoundAt_ = version;
    rootLookedFor_ = true;
  }
  return root_.Get();
}

void SafeArea::BeforeDraw() {
  const UiRoot* root = Root();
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
