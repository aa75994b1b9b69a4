#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_root.h"

namespace pellora::testing {

using Journal = std::vector<std::string>;

// Notes "<object>.down" and "<object>.up" for the pointer events it hears.
class PointerRecorder : public Component, public PointerHandler {
 public:
  explicit PointerRecorder(Journal& journal) : journal_(journal) {}
  void OnPointerDown(const PointerEventData&) override { journal_.push_back(gameObject().Name() + ".down"); }
  void OnPointerUp(const PointerEventData&) override { journal_.push_back(gameObject().Name() + ".up"); }

 private:
  Journal& journal_;
};

// A UI root on a screen of the test's choosing, and helpers to lay rectangles out under it.
class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit UiFixture(int width = 1080, int height = 1920) {
    engine_.GetScreen() = {width, height};
    root_ = &engine_.Scenes().ActiveScene().CreateObject("UIRoot");
    root_->AddComponent<UiRoot>();
  }

  // A child with a rectangle of `size` at `position` (centre anchors and pivot), and an image
  // that takes pointers unless told otherwise.
  GameObject& Box(GameObject& parent, std::string name, Vector3 position, Vector3 size, bool target = true) {
    GameObject& box = parent.AddChild(std::make_unique<GameObject>(std::move(name)));
    box.transform().SetLocalPosition(position);
    box.AddComponent<RectTransform>().sizeDelta = size;
    box.AddComponent<Image>().raycastTarget = target;
    return box;
  }

  // Screen pixels of a point in the root's units.
  Vector3 Pixel(Vector3 local) const { return root_->GetComponent<UiRoot>()->LocalToScreen(local); }

  void Press(Vector3 local) {
    engine_.GetInput().QueuePointerDown(Pixel(local));
    engine_.RunFrame(kFrame);
  }
  void Move(Vector3 local) {
    engine_.GetInput().QueuePointerMove(Pixel(local));
    engine_.RunFrame(kFrame);
  }
  void Release(Vector3 local) {
    engine_.GetInput().QueuePointerUp(Pixel(local));
    engine_.RunFrame(kFrame);
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_.RunFrame(kFrame);
  }

  Journal journal_;
  Engine engine_{"/nonexistent"};
  GameObject* root_ = nullptr;
};

}  // namespace pellora::testing
