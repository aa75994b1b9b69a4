/*
 * Works out an object's rectangle and pivot position from its anchors, size and pivot, and
 * converts points between its space and its parent's. The functions that are not given a parent
 * rectangle get it from ParentRect, which calls back into LocalRect and so climbs the ancestors on
 * each call. Those that are given one do no climbing, which suits a walk from the root downwards.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

Rect ParentRect(const GameObject& object) {
  const GameObject* parent = object.Parent();
  // An object without a parent gets a rectangle of size 0 at the origin, which ends the climb.
  return parent != nullptr ? LocalRect(*parent) : Rect{};
}

Rect AnchorBox(const Rect& parentRect, const RectTransform& rect) {
  const Vector3 min = parentRect.At(rect.anchorMin.x, rect.anchorMin.y);
  const Vector3 max = parentRect.At(rect.anchorMax.x, rect.anchorMax.y);
  return {min.x, min.y, max.x, max.y};
}

}  // namespace

Rect LocalRect(const GameObject& object) { return LocalRectIn(object, ParentRect(object)); }

Rect LocalRectIn(const GameObject& object, const Rect& parentRect) {
  // The root's own rectangle wins over any RectTransform on the same object.
  if (const UiRoot* root = object.GetComponent<UiRoot>()) return root->ScreenRect();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return {};
  const Rect box = AnchorBox(parentRect, *rect);
  // Anchors at 0 and 1 in a parent 400 wide with a sizeDelta.x of -20 give a width of 380; a
  // pivot.x of 0.25 then puts the edges at -95 and 285.
  const float width = box.Width() + rect->sizeDelta.x;
  const float height = box.Height() + rect->sizeDelta.y;
  return {-rect->pivot.x * width, -rect->pivot.y * height, (1.0f - rect->pivot.x) * width,
          (1.0f - rect->pivot.y) * height};
}

Vector3 PivotInParent(const GameObject& object) { return PivotInParentRect(object, ParentRect(object)); }

Vector3 PivotInParentRect(const GameObject& object, const Rect& parentRect) {
  const Vector3 local = object.transform().LocalPosition();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr || object.GetComponent<UiRoot>() != nullptr) return local;
  // With both x anchors at 1 in a parent spanning -200 to 200, the box shrinks to x = 200, so a
  // local x of -10 puts the pivot at 190.
  const Vector3 reference = AnchorBox(parentRect, *rect).At(rect->pivot.x, rect->pivot.y);
  return reference + local;
}

Vector3 LocalToParent(const GameObject& object, Vector3 local) {
  const Transform& t = object.transform();
  // Scaled, then rotated, then moved; ParentToLocalIn undoes these steps in the opposite order,
  // and changing one means changing both.
  return PivotInParent(object) + t.LocalRotation() * Vector3::Scale(local, t.LocalScale());
}

Vector3 ParentToLocal(const GameObject& object, Vector3 inParent) {
  return ParentToLocalIn(object, inParent, ParentRect(object));
}

Vector3 ParentToLocalIn(const GameObject& object, Vector3 inParent, const Rect& parentRect) {
  const Transform& t = object.transform();
  const Vector3 unrotated = t.LocalRotation().Inverse() * (inParent - PivotInParentRect(object, parentRect));
  const Vector3 scale = t.LocalScale();
  // A flattened axis maps every point onto one: nothing under it can be hit.
  auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
  return {divide(unrotated.x, scale.x), divide(unrotated.y, scale.y), divide(unrotated.z, scale.z)};
}

}  // namespace pellora
