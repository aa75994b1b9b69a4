/*
 * Insets a full-screen rectangle to the safe part of the screen. Root() caches the UI root and the
 * rectangle, and BeforeDraw works out a new size and centre only when the screen's size or insets
 * differ from those last used. The results are written on every call, so changes made elsewhere to
 * these fields are overwritten.
 */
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
  if (rootFoundAt_ != version || !root_) {
    root_ = Ref<UiRoot>(FindUiRoot(gameObject()));
    rect_ = Ref<RectTransform>(gameObject().GetComponent<RectTransform>());
    rootFoundAt_ = version;
  }
  return root_.Get();
}

void SafeArea::BeforeDraw() {
  const UiRoot* root = Root();
  RectTransform* rect = rect_.Get();
  if (root == nullptr || rect == nullptr) return;
  const Screen& screen = engine().GetScreen();
  const Placed now{screen.width, screen.height, screen.safeInsets};
  if (placed_ != now) {
    const Rect whole = root->ScreenRect();
    const Rect safe = root->SafeRect();
    placed_ = now;
    // With a 1080 x 1920 screen and a 100 pixel strip at the top, the height delta is -100 and the
    // centre is y = -50.
    size_ = {safe.Width() - whole.Width(), safe.Height() - whole.Height(), 0.0f};
    centre_ = {(safe.xMin + safe.xMax) * 0.5f - (whole.xMin + whole.xMax) * 0.5f,
               (safe.yMin + safe.yMax) * 0.5f - (whole.yMin + whole.yMax) * 0.5f, 0.0f};
  }
  rect->anchorMin = {0.0f, 0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f, 0.0f};
  rect->pivot = {0.5f, 0.5f, 0.0f};
  rect->sizeDelta = size_;
  transform().SetLocalPosition(centre_);
}

}  // namespace pellora
