/*
 * Finds the top-most UI object under a screen point. HitTestScreen tries the roots from the front,
 * and HitTest walks a root's tree depth first, converting the point into each visited child's
 * space on the way down. The first hit ends the search, so the visiting order alone decides what
 * lies on top.
 */
#include "platform/ui/hit_test.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

// The object's own flag is enough: HitTest has checked the root's whole hierarchy, and the walk
// does not descend into a hidden child.
bool Shown(const GameObject& object) { return object.ActiveSelf() && !object.MarkedForDestroy(); }

bool IsTarget(const GameObject& object) {
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic != nullptr && graphic->raycastTarget) return true;
  }
  return false;
}

// `local` is the point in `object`'s own space, and `rect` its rectangle there: handed down,
// so that no child works out its parents' rectangles again all the way up to the root.
GameObject* HitIn(GameObject& object, Vector3 local, const Rect& rect) {
  const bool clips = object.GetComponent<ScrollView>() != nullptr;
  // A point outside a scroll view skips all its children. Under other objects, a child that
  // reaches beyond its parent's rectangle can still be hit.
  if (!clips || rect.Contains(local)) {
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (!Shown(**child)) continue;
      if (GameObject* hit = HitIn(**child, ParentToLocalIn(**child, local, rect), LocalRectIn(**child, rect))) {
        return hit;
      }
    }
  }
  // The point first: asking every component whether it is a graphic costs far more.
  return rect.Contains(local) && IsTarget(object) ? &object : nullptr;
}

}  // namespace

GameObject* HitTest(UiRoot& root, Vector3 screenPixels) {
  GameObject& object = root.gameObject();
  if (!object.ActiveInHierarchy() || object.MarkedForDestroy()) return nullptr;
  return HitIn(object, root.ScreenToLocal(screenPixels), LocalRect(object));
}

std::vector<Ref<UiRoot>> RootsTopFirst(const Engine& engine) {
  const std::vector<UiRoot*> found = engine.FindObjectsOfType<UiRoot>();
  // Reversed first and then sorted stably, so equal orders keep the later root in front: A, B, C
  // with orders 0, 1, 1 come out as C, B, A.
  std::vector<Ref<UiRoot>> roots(found.rbegin(), found.rend());
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Ref<UiRoot>& a, const Ref<UiRoot>& b) { return a->sortingOrder > b->sortingOrder; });
  return roots;
}

GameObject* HitAtCentreOf(const Engine& engine, const GameObject& object) {
  if (FindUiRoot(object) == nullptr) return nullptr;
  // The local origin is the pivot, which may lie at an edge, so the centre is taken from the
  // rectangle.
  return HitTestScreen(engine, ObjectLocalToScreen(object, LocalRect(object).At(0.5f, 0.5f)));
}

GameObject* ButtonAt(GameObject* hit) {
  // The walk stops on reaching the UI root, so a Button on the root itself is not found. A null
  // hit gives null.
  for (GameObject* at = hit; at != nullptr && at->GetComponent<UiRoot>() == nullptr; at = at->Parent()) {
    if (at->GetComponent<Button>() != nullptr) return at;
  }
  return nullptr;
}

GameObject* HitTestScreen(const Engine& engine, Vector3 screenPixels) {
  for (const Ref<UiRoot>& root : RootsTopFirst(engine)) {
    if (GameObject* hit = root ? HitTest(*root, screenPixels) : nullptr) return hit;
  }
  return nullptr;
}

}  // namespace pellora
