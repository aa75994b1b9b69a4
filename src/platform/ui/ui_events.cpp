/*
 * Carries one pointer through press, hold and release, keeping the state between frames in the
 * UiRoot objects and none here. A press ends at the first root from the top that is hit, while
 * holds and releases visit the roots in turn to find the one with something under way. Handlers
 * can run arbitrary code, so references are tested again after calls to them.
 */
#include "platform/ui/ui_events.h"

#include <algorithm>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

bool Alive(const GameObject& object) { return object.ActiveInHierarchy() && !object.MarkedForDestroy(); }

bool TakesPress(const GameObject& object) {
  if (object.GetComponent<Button>() != nullptr) return true;
  return std::any_of(object.Components().begin(), object.Components().end(),
                     [](const auto& c) { return dynamic_cast<const PointerHandler*>(c.get()) != nullptr; });
}

// The nearest object from `hit` up to the root that satisfies `wanted`.
template <typename Wanted>
GameObject* Nearest(GameObject* hit, const GameObject& root, Wanted wanted) {
  // Tests the hit object first and the root last, and gives null for a null hit.
  for (GameObject* at = hit; at != nullptr; at = at->Parent()) {
    if (wanted(*at)) return at;
    if (at == &root) break;
  }
  return nullptr;
}

template <typename Call>
void EachHandler(GameObject& object, Call call) {
  // Handlers may add components or hide the object.
  std::vector<Ref<Component>> components;
  // Calls run over a snapshot because adding a component could invalidate iterators into the live
  // list. A component added by a handler therefore misses this event.
  for (const auto& c : object.Components()) components.emplace_back(c.get());
  for (const Ref<Component>& component : components) {
    // Tested before each call, so a handler that hides or destroys the object stops the remaining
    // ones.
    if (!component || !component->Created() || !Alive(object)) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(component.Get())) call(*handler);
  }
}

}  // namespace

void UiEvents::Dispatch(Engine& engine) {
  const Input& input = engine.GetInput();
  // Most frames have no pointer at all; they cost nothing here.
  if (!input.PointerPressedThisFrame() && !input.PointerReleasedThisFrame() && !input.PointerHeld()) return;
  const PointerEventData event{input.PointerPosition()};
  const std::vector<Ref<UiRoot>> roots = RootsTopFirst(engine);

  if (input.PointerPressedThisFrame()) {
    for (const Ref<UiRoot>& root : roots) {
      if (!root) continue;
      GameObject* hit = HitTest(*root, event.position);
      if (hit == nullptr) continue;
      const GameObject& rootObject = root->gameObject();
      GameObject* target = Nearest(hit, rootObject, TakesPress);
      // Looked for apart from the target, since they can differ: a PointerHandler inside a button
      // takes pointer-down and pointer-up, while the button around it still gets the click.
      GameObject* button =
          Nearest(hit, rootObject, [](const GameObject& o) { return o.GetComponent<Button>() != nullptr; });
      GameObject* scroll =
          Nearest(hit, rootObject, [](const GameObject& o) { return o.GetComponent<ScrollView>() != nullptr; });
      // Stored even when null, so a hit on something that takes no press clears old targets; the
      // break below still keeps the press from lower roots.
      root->pressTarget_ = target;
      root->pressButton_ = button;
      root->dragTarget_ = scroll != nullptr ? scroll->GetComponent<ScrollView>() : nullptr;
      if (target != nullptr) {
        if (Button* pressed = target->GetComponent<Button>()) pressed->pressed_ = true;
        EachHandler(*target, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
      }
      // A pointer-down handler may have destroyed the root or the scroll view.
      if (root && root->dragTarget_) root->dragTarget_->BeginDrag(event.position);
      break;
    }
  }

  // A press and release in the same frame both get handled, as the press branch falls through to
  // here.
  const bool released = input.PointerReleasedThisFrame();
  if (!released && !input.PointerHeld()) return;
  for (const Ref<UiRoot>& root : roots) {
    if (!root) continue;
    ScrollView* scroll = root->dragTarget_.Get();
    if (!released) {
      if (scroll != nullptr) scroll->Drag(event.position, engine.Time().DeltaTime());
      continue;
    }
    // Copied and cleared before handlers run, while the root is known to exist, so no press
    // outlives its release.
    const Ref<GameObject> target = root->pressTarget_;
    const Ref<GameObject> pressedButton = root->pressButton_;
    root->pressTarget_ = nullptr;
    root->pressButton_ = nullptr;
    root->dragTarget_ = nullptr;
    if (scroll != nullptr) {
      // Brings the content to the release position before the drag ends.
      scroll->Drag(event.position, engine.Time().DeltaTime());
      scroll->EndDrag();
    }
    if (target) {
      // Done before the Alive test, so a button hidden during the press does not stay shown as
      // pressed.
      if (Button* button = target->GetComponent<Button>()) button->pressed_ = false;
      if (Alive(*target)) EachHandler(*target, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    }
    if (!pressedButton || !root) continue;
    // Hit-tested after pointer-up, so changes made by its handlers count. Releasing over a child
    // of the button still clicks it, because the search goes upwards.
    GameObject* hit = HitTest(*root, event.position);
    GameObject* over =
        Nearest(hit, root->gameObject(), [](const GameObject& o) { return o.GetComponent<Button>() != nullptr; });
    if (over == pressedButton.Get()) over->GetComponent<Button>()->Click();
  }
}

}  // namespace pellora
