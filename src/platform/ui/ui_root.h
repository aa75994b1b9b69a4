#pragma once

#include "platform/core/vector3.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace pellora {

class GameObject;
class ScrollView;

// The root of a screen overlay (a canvas). Its direct children are the panels; everything
// under it is laid out in reference units of a 1080 x 1920 portrait screen (1920 x 1080 on a
// landscape one).
//
// The mapping to the screen: the root covers the game's column of the screen (GameColumn: the
// whole screen). One reference unit is ScaleFactor() pixels, the smaller of the column's width
// / 1080 and height / 1920 (width / 1920 and height / 1080 when it is wider than tall), so the
// whole reference screen always fits; the root's local origin is the centre of the column, x
// to the right and y up; on a column of another shape the root is larger than the reference
// in one direction. A screen position p in pixels (origin bottom-left) is at local
// ((p - column centre) / ScaleFactor()) in the root. On a 1080 x 1920 screen local units are
// pixels from the centre.
//
// Press state lives here so that every root tracks its own pointer.
class UiRoot : public Component {
 public:
  static constexpr float ReferenceWidth = 1080.0f;
  static constexpr float ReferenceHeight = 1920.0f;

  float ScaleFactor() const;
  // The game's column in the root's local units, centred on its origin.
  Rect ScreenRect() const;
  // The part of it that the system's strips (a notch, a home bar) leave free.
  Rect SafeRect() const;
  Vector3 ScreenToLocal(Vector3 screenPixels) const;
  Vector3 LocalToScreen(Vector3 local) const;

  // Later roots draw, and take pointers, above earlier ones.
  int sortingOrder = 0;

 private:
  friend class UiEvents;
  // The pointer press under way: the object that took it and the drag it started.
  Ref<GameObject> pressTarget_;
  Ref<GameObject> pressButton_;
  Ref<ScrollView> dragTarget_;
};

// The UI root `object` belongs to, or null when it is not under one.
UiRoot* FindUiRoot(const GameObject& object);
// A screen position in pixels in `object`'s local space; the object must be under a UI root.
Vector3 ScreenToObjectLocal(const GameObject& object, Vector3 screenPixels);
// A point in `object`'s local space in screen pixels; the object must be under a UI root.
Vector3 ObjectLocalToScreen(const GameObject& object, Vector3 local);
// The box on the screen, in pixels, that `object`'s rectangle covers; empty when it is under
// no UI root.
ScreenBox BoxOnScreen(const GameObject& object);

}  // namespace pellora
