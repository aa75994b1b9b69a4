#include "platform/ui/ui_root.h"

#include <algorithm>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

float UiRoot::ScaleFactor() const {
  const Screen& screen = engine().GetScreen();
  return std::min(static_cast<float>(screen.width) / ReferenceWidth,
                  static_cast<float>(screen.height) / ReferenceHeight);
}

Rect UiRoot::ScreenRect() const {
  const Screen& screen = engine().GetScreen();
  const float scale = ScaleFactor();
  const float halfWidth = static_cast<float>(screen.width) * 0.5f / scale;
  const float halfHeight = static_cast<float>(screen.height) * 0.5f / scale;
  return {-halfWidth, -halfHeight, halfWidth, halfHeight};
}

Vector3 UiRoot::ScreenToLocal(Vector3 screenPixels) const {
  const Screen& screen = engine().GetScreen();
  const float scale = ScaleFactor();
  return {(screenPixels.x - static_cast<float>(screen.width) * 0.5f) / scale,
          (screenPixels.y - static_cast<float>(screen.height) * 0.5f) / scale, 0.0f};
}

Vector3 UiRoot::LocalToScreen(Vector3 local) const {
  const Screen& screen = engine().GetScreen();
  const float scale = ScaleFactor();
  return {local.x * scale + static_cast<float>(screen.width) * 0.5f,
          local.y * scale + static_cast<float>(screen.height) * 0.5f, 0.0f};
}

UiRoot* FindUiRoot(const GameObject& object) {
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    if (UiRoot* root = at->GetComponent<UiRoot>()) return root;
  }
  return nullptr;
}

Vector3 ObjectLocalToScreen(const GameObject& object, Vector3 local) {
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    if (const UiRoot* root = at->GetComponent<UiRoot>()) return root->LocalToScreen(local);
    local = LocalToParent(*at, local);
  }
  return {};
}

Vector3 ScreenToObjectLocal(const GameObject& object, Vector3 screenPixels) {
  std::vector<const GameObject*> chain;
  const UiRoot* root = nullptr;
  for (const GameObject* at = &object; at != nullptr && root == nullptr; at = at->Parent()) {
    root = at->GetComponent<UiRoot>();
    if (root == nullptr) chain.push_back(at);
  }
  if (root == nullptr) return {};
  Vector3 local = root->ScreenToLocal(screenPixels);
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) local = ParentToLocal(**at, local);
  return local;
}

}  // namespace pellora
