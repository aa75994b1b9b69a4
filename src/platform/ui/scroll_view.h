#pragma once

#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace pellora {

// A view onto a larger content rectangle that the pointer drags. The view's own rectangle is
// the window; `content` is an object below it (through unscaled, unrotated objects only) whose
// rectangle slides behind it. Normalized positions run from 0 (content's left or bottom edge
// at the view's) to 1 (its right or top edge at the view's); along an axis where the content
// is no larger than the view the position is 0. The content never leaves that range.
//
// After a drag the content coasts at the speed it was dragged, slowed every second to
// `decelerationRate` of its speed; 0 stops it as soon as the pointer lets go.
class ScrollView : public Component {
 public:
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  // Reference units a second, in the view's space.
  Vector3 Velocity() const { return velocity_; }

  void OnFrame() override;
  void OnHidden() override;

  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  float decelerationRate = 0.135f;

 private:
  friend class UiEvents;
  void BeginDrag(Vector3 screenPixels);
  void Drag(Vector3 screenPixels, float deltaTime);
  void EndDrag();

  // The content's rectangle in the view's space.
  Rect ContentRect() const;
  // Moves the content by `delta` in the view's space, kept within range; returns the move made.
  Vector3 MoveContent(Vector3 delta);

  bool dragging_ = false;
  Vector3 lastPointer_;
  Vector3 velocity_;
};

}  // namespace pellora
