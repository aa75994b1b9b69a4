#pragma once

#include <string_view>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora::testing {

// The game scene, with the UI root's panels reachable by name.
class SelectPanelsFixture : public UiSceneFixture {
 protected:
  GameObject& PanelObject(std::string_view name) {
    for (const auto& child : ui().gameObject().Children()) {
      if (child->Name() == name) return *child;
    }
    ADD_FAILURE() << "no panel " << name;
    return ui().gameObject();
  }

  // Hides the UI root's other children, so that the pointer reaches this panel alone.
  void ShowOnly(std::string_view name) {
    for (const auto& child : ui().gameObject().Children()) child->SetActive(child->Name() == name);
    RunFrames(1);
  }

  // The object's origin on the fixture's 1080 x 1920 screen.
  Vector3 ScreenPoint(const GameObject& object) {
    Vector3 at;
    for (const GameObject* o = &object; o != &ui().gameObject(); o = o->Parent()) at = LocalToParent(*o, at);
    return at + Vector3{540.0f, 960.0f, 0.0f};
  }

  void Press(Vector3 down, Vector3 up) {
    engine().GetInput().QueuePointerDown(down);
    RunFrames(1);
    engine().GetInput().QueuePointerUp(up);
    RunFrames(1);
  }
  void Tap(const Component& control) {
    const Vector3 at = ScreenPoint(control.gameObject());
    Press(at, at);
  }

  template <typename T>
  T& Open(std::string_view name) {
    GameObject& panel = PanelObject(name);
    panel.SetActive(true);
    RunFrames(1);
    return *panel.GetComponent<T>();
  }
};

}  // namespace pellora::testing
