/*
 * Converts points and rectangles between screen pixels and the local space of objects under a UI
 * root. The root's mapping is a uniform scale about the centre of the game's column, worked out
 * from the engine's current screen on each call, so nothing here needs refreshing when the screen
 * changes. The free functions climb the parents to the nearest root, applying each object's own
 * placement on the way, and leave the last step to that root's mapping.
 */
#include "platform/ui/ui_root.h"

#include <algorithm>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

float UiRoot::ScaleFactor() const {
  const Screen& screen = engine().GetScreen();
  const ScreenBox column = GameColumn(screen);
  // Turned on its side, the reference screen keeps its size: a control is as large in a
  // landscape hand as in a portrait one.
  if (Landscape(screen)) return std::min(column.Width() / ReferenceHeight, column.Height() / ReferenceWidth);
  // The smaller ratio wins so that neither side overflows: a 540 x 1200 column gives min(0.5,
  // 0.625) = 0.5.
  return std::min(column.Width() / ReferenceWidth, column.Height() / ReferenceHeight);
}

Rect UiRoot::ScreenRect() const {
  const ScreenBox column = GameColumn(engine().GetScreen());
  const float scale = ScaleFactor();
  // At 540 x 1200 and scale 0.5 this gives 270 / 0.5 = 540 and 600 / 0.5 = 1200, so the spare room
  // shows up as extra height.
  const float halfWidth = column.Width() * 0.5f / scale;
  const float halfHeight = column.Height() * 0.5f / scale;
  return {-halfWidth, -halfHeight, halfWidth, halfHeight};
}

Rect UiRoot::SafeRect() const {
  const ScreenBox safe = SafeBox(engine().GetScreen());
  // Two opposite corners are enough, as the mapping only shifts and scales and so keeps min below
  // max.
  const Vector3 min = ScreenToLocal({safe.xMin, safe.yMin, 0.0f});
  const Vector3 max = ScreenToLocal({safe.xMax, safe.yMax, 0.0f});
  return {min.x, min.y, max.x, max.y};
}

Vector3 UiRoot::ScreenToLocal(Vector3 screenPixels) const {
  const ScreenBox column = GameColumn(engine().GetScreen());
  const float scale = ScaleFactor();
  return {(screenPixels.x - (column.xMin + column.xMax) * 0.5f) / scale,
          (screenPixels.y - (column.yMin + column.yMax) * 0.5f) / scale, 0.0f};
}

Vector3 UiRoot::LocalToScreen(Vector3 local) const {
  const ScreenBox column = GameColumn(engine().GetScreen());
  const float scale = ScaleFactor();
  return {local.x * scale + (column.xMin + column.xMax) * 0.5f, local.y * scale + (column.yMin + column.yMax) * 0.5f,
          0.0f};
}

UiRoot* FindUiRoot(const GameObject& object) {
  // The search starts at the object itself, so a root finds itself.
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    if (UiRoot* root = at->GetComponent<UiRoot>()) return root;
  }
  return nullptr;
}

Vector3 ObjectLocalToScreen(const GameObject& object, Vector3 local) {
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    // Tested before the climb, because the root's mapping replaces its object's own transform.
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
  // The chain was gathered from the object upwards but is undone from the root downwards, since
  // each step needs a point already in that object's parent's space.
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) local = ParentToLocal(**at, local);
  return local;
}

ScreenBox BoxOnScreen(const GameObject& object) {
  const Rect rect = LocalRect(object);
  // All four corners are carried up, since under rotation any of them may become an extreme: a
  // square of side 100 turned 45 degrees spans about 141.
  Vector3 corners[4] = {{rect.xMin, rect.yMin, 0.0f},
                        {rect.xMax, rect.yMin, 0.0f},
                        {rect.xMax, rect.yMax, 0.0f},
                        {rect.xMin, rect.yMax, 0.0f}};
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    if (const UiRoot* root = at->GetComponent<UiRoot>()) {
      ScreenBox box{};
      for (std::size_t k = 0; k < 4; ++k) {
        const Vector3 p = root->LocalToScreen(corners[k]);
        // The first corner seeds the box; growing it from zeros would stretch it to the screen's
        // bottom-left.
        box = k == 0 ? ScreenBox{p.x, p.y, p.x, p.y}
                     : ScreenBox{std::min(box.xMin, p.x), std::min(box.yMin, p.y), std::max(box.xMax, p.x),
                                 std::max(box.yMax, p.y)};
      }
      return box;
    }
    for (Vector3& corner : corners) corner = LocalToParent(*at, corner);
  }
  return {};
}

}  // namespace pellora
