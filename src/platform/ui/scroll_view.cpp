/*
 * Slides a content object behind this view by changing the content's local position. UiEvents
 * calls BeginDrag, Drag and EndDrag in that order, and OnFrame carries the motion on once the drag
 * has ended. Drags and coasting both pass through MoveContent, which limits the move and reports
 * what was really made; the normalized setters place the content directly. Rectangles are measured
 * afresh on each call, so a resized content needs no notice.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

// Below this speed, in reference units a second, coasting stops.
constexpr float kRestSpeed = 1.0f;

// A range of zero or less gives 0, which also avoids dividing by zero.
float Normalized(float viewMin, float contentMin, float viewSize, float contentSize) {
  const float range = contentSize - viewSize;
  return range > 0.0f ? (viewMin - contentMin) / range : 0.0f;
}

// The move along one axis that keeps the content covering the view there.
float Clamped(float delta, float viewMin, float viewMax, float contentMin, float contentMax) {
  // For a view from -200 to 200 and content from -500 to 300, the move may run from -100 to 300,
  // so a delta of 350 becomes 300 and the left edges meet.
  const float range = (contentMax - contentMin) - (viewMax - viewMin);
  // Content that fits ignores the delta and is aligned to the view's left or bottom edge. This
  // return also keeps `lowest` below `highest`, as std::clamp requires.
  if (range <= 0.0f) return viewMin - contentMin;
  const float lowest = viewMax - contentMax;
  const float highest = viewMin - contentMin;
  return std::clamp(delta, lowest, highest);
}

}  // namespace

Rect ScrollView::ContentRect() const {
  const GameObject& object = content->gameObject();
  const Rect own = LocalRect(object);
  Vector3 min{own.xMin, own.yMin, 0.0f};
  Vector3 max{own.xMax, own.yMax, 0.0f};
  // Stops before the view itself, so the result is in the view's space and not its parent's. Two
  // opposite corners are enough only because nothing on the way is rotated.
  for (const GameObject* at = &object; at != nullptr && at != &gameObject(); at = at->Parent()) {
    min = LocalToParent(*at, min);
    max = LocalToParent(*at, max);
  }
  return {std::min(min.x, max.x), std::min(min.y, max.y), std::max(min.x, max.x), std::max(min.y, max.y)};
}

Vector3 ScrollView::MoveContent(Vector3 delta) {
  if (!content) return {};
  const Rect view = LocalRect(gameObject());
  const Rect inner = ContentRect();
  const Vector3 move{horizontal ? Clamped(delta.x, view.xMin, view.xMax, inner.xMin, inner.xMax) : 0.0f,
                     vertical ? Clamped(delta.y, view.yMin, view.yMax, inner.yMin, inner.yMax) : 0.0f, 0.0f};
  Transform& t = content->transform();
  t.SetLocalPosition(t.LocalPosition() + move);
  return move;
}

float ScrollView::HorizontalNormalizedPosition() const {
  if (!content) return 0.0f;
  const Rect view = LocalRect(gameObject());
  const Rect inner = ContentRect();
  return Normalized(view.xMin, inner.xMin, view.Width(), inner.Width());
}

float ScrollView::VerticalNormalizedPosition() const {
  if (!content) return 0.0f;
  const Rect view = LocalRect(gameObject());
  const Rect inner = ContentRect();
  return Normalized(view.yMin, inner.yMin, view.Height(), inner.Height());
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
  if (!content) return;
  const Rect view = LocalRect(gameObject());
  const Rect inner = ContentRect();
  // With a view from -200 to 200, content 1000 wide and a value of 0.25, the content's left edge
  // goes to -200 - 0.25 * 600 = -350. The `horizontal` flag is not consulted here; it limits
  // MoveContent only.
  const float target = view.xMin - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, inner.Width() - view.Width());
  Transform& t = content->transform();
  t.SetLocalPosition(t.LocalPosition() + Vector3{target - inner.xMin, 0.0f, 0.0f});
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
  if (!content) return;
  const Rect view = LocalRect(gameObject());
  const Rect inner = ContentRect();
  const float target = view.yMin - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, inner.Height() - view.Height());
  Transform& t = content->transform();
  t.SetLocalPosition(t.LocalPosition() + Vector3{0.0f, target - inner.yMin, 0.0f});
}

void ScrollView::BeginDrag(Vector3 screenPixels) {
  dragging_ = true;
  velocity_ = {};
  // The pointer is kept in the view's space, which stays still while the content moves.
  lastPointer_ = ScreenToObjectLocal(gameObject(), screenPixels);
}

void ScrollView::Drag(Vector3 screenPixels, float deltaTime) {
  if (!dragging_) return;
  const Vector3 pointer = ScreenToObjectLocal(gameObject(), screenPixels);
  const Vector3 moved = MoveContent(pointer - lastPointer_);
  lastPointer_ = pointer;
  // Speed comes from the move made, not the one asked for, so pushing against an edge leaves no
  // speed to coast with. A frame of zero length keeps the previous speed.
  if (deltaTime > 0.0f) velocity_ = moved / deltaTime;
}

void ScrollView::EndDrag() {
  dragging_ = false;
  if (decelerationRate <= 0.0f) velocity_ = {};
}

void ScrollView::OnFrame() {
  if (dragging_ || velocity_.SqrMagnitude() == 0.0f) return;
  const float deltaTime = engine().Time().DeltaTime();
  // Raising the rate to the frame's length makes the slowing independent of frame rate: at 0.135
  // and 60 frames a second, each frame keeps about 0.967, which comes to 0.135 after a second.
  velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), deltaTime);
  const Vector3 moved = MoveContent(velocity_ * deltaTime);
  // Stopped by an edge, or slow enough to call it rest.
  if (moved.SqrMagnitude() == 0.0f || velocity_.Magnitude() < kRestSpeed) velocity_ = {};
}

// Later Drag calls for the same press are then ignored until a new BeginDrag.
void ScrollView::OnHidden() {
  dragging_ = false;
  velocity_ = {};
}

}  // namespace pellora
