#pragma once

#include "platform/core/vector3.h"
#include "platform/scene/component.h"

namespace pellora {

class GameObject;

// An axis-aligned rectangle in some object's local space: x and y of min and max.
struct Rect {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 0.0f;
  float yMax = 0.0f;

  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  bool Contains(Vector3 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  // The point at fractions (fx, fy) of the way from the min corner to the max corner.
  Vector3 At(float fx, float fy) const { return {xMin + Width() * fx, yMin + Height() * fy, 0.0f}; }
};

// Lays a UI object out inside its parent's rectangle, in the UI root's reference units.
//
// The anchors (fractions of the parent's rectangle, x and y) mark a box in the parent; the
// object's size is that box's size plus sizeDelta. The object's own local origin is its pivot
// (fractions of its own rectangle), and the transform's local position is the anchored
// position: the pivot's offset from the point of the anchor box that the pivot fractions pick.
// With the default centred anchors and pivot, the local position is simply the offset of the
// object's centre from its parent's centre, which is what moves of local positions expect.
// A UI object without a RectTransform is a point at its local position, of size 0.
class RectTransform : public Component {
 public:
  // Only x and y count.
  Vector3 anchorMin{0.5f, 0.5f, 0.0f};
  Vector3 anchorMax{0.5f, 0.5f, 0.0f};
  Vector3 pivot{0.5f, 0.5f, 0.0f};
  Vector3 sizeDelta{100.0f, 100.0f, 0.0f};
};

// The rectangle of a UI object in its own local space (origin at its pivot).
Rect LocalRect(const GameObject& object);
// Where the object's local origin sits in its parent's local space.
Vector3 PivotInParent(const GameObject& object);
// The same two, given the parent's rectangle, for a walk down a tree that already knows it.
Rect LocalRectIn(const GameObject& object, const Rect& parentRect);
Vector3 PivotInParentRect(const GameObject& object, const Rect& parentRect);
// A point of the object's local space in its parent's, and back: the pivot placement, then the
// transform's rotation and scale.
Vector3 LocalToParent(const GameObject& object, Vector3 local);
Vector3 ParentToLocal(const GameObject& object, Vector3 inParent);
// The same, given the parent's rectangle.
Vector3 ParentToLocalIn(const GameObject& object, Vector3 inParent, const Rect& parentRect);

}  // namespace pellora
