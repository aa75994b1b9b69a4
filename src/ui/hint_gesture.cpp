/*
 * Shows a hand sliding the way a ball should move. ShowHintGesture builds the gesture object when
 * there is none, places it at the ball and loops an animation on its first child. Hiding only
 * deactivates the object so the next hint can reuse it, while destroying it also forgets the
 * direction.
 */
#include <memory>
#include <string>

#include "board/const.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_root.h"
#include "ui/ui_manager.h"

namespace pellora {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kSlideSeconds = 0.8f;
constexpr float kFadeOutSeconds = 0.3f;

// Over the board and the in-level panel, and under every panel that covers them: just after
// the in-level panel among the root's children, or first when there is none.
std::size_t GestureLayer(const GameObject& root) {
  const auto& children = root.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]->Name() == NameOf(Panel::MainPanel)) return i + 1;
  }
  return 0;
}

}  // namespace

void UIManager::ShowHintGesture(Direction dir, Vector3 worldPos) {
  // An object marked for destruction can still be referenced, so it is replaced here rather than
  // reused.
  if (!gesture || gesture->MarkedForDestroy()) {
    try {
      const std::shared_ptr<const Template> prefab = engine().GetResources().LoadTemplate(GestureTemplate);
      gesture = &gameObject().AddChild(prefab->Build());
      gesture->SetSiblingIndex(GestureLayer(gameObject()));
    } catch (const ResourceError& error) {
      engine().GetLog().Write(std::string("Cannot show the hint gesture: ") + error.what());
      return;
    }
  }
  gesture->SetActive(true);
  gestureDir_ = dir;

  // The ball's offset from the screen centre in pixels, in the root's units.
  const GameObject* cameraObject = engine().FindWithTag("MainCamera");
  const Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<Camera>() : nullptr;
  const UiRoot* root = gameObject().GetComponent<UiRoot>();
  // Without a camera or a UI root the gesture is still shown, at the position it already has.
  if (camera != nullptr && root != nullptr) {
    gesture->transform().SetLocalPosition(root->ScreenToLocal(camera->WorldToScreenPoint(worldPos)));
  }

  if (gesture->transform().ChildCount() == 0) return;
  Transform& hand = gesture->transform().GetChild(0);
  Image* image = hand.gameObject().GetComponent<Image>();
  if (image == nullptr) return;
  // An earlier hint may have stopped partway, so the hand returns to clear and to the gesture's
  // origin before the new tweens are made.
  image->color = {1.0f, 1.0f, 1.0f, 0.0f};
  hand.SetLocalPosition(Vector3::Zero());

  // The earlier sequence loops without end on the same image and hand; left running, it would
  // fight the new one over both.
  hintTween.Kill();
  TweenManager& tweens = engine().Tweens();
  auto alpha = [image] { return image->color.a; };
  auto setAlpha = [image](float a) { image->color.a = a; };
  hintTween = tweens.CreateSequence();
  // The steps run one after another, so a pass takes 0.3 + 0.8 + 0.3 = 1.4 seconds, and the loop
  // count of -1 repeats it until it is killed.
  hintTween.Append(tweens.To<float>(image, alpha, setAlpha, 1.0f, kFadeInSeconds))
      .Append(tweens.Move(&hand, Const::DirectionVector(dir) * GestureSlide, kSlideSeconds))
      .Append(tweens.To<float>(image, alpha, setAlpha, 0.0f, kFadeOutSeconds));
  hintTween.SetLoops(-1, LoopType::Restart);
}

void UIManager::HideHintGesture() {
  if (gesture) gesture->SetActive(false);
}

void UIManager::DestroyHintGesture() {
  if (!gesture) return;
  engine().Destroy(*gesture);
  // Clearing the reference at once makes the next hint build a new object.
  gesture = nullptr;
  gestureDir_.reset();
}

bool UIManager::GestureShown() const { return gesture && !gesture->MarkedForDestroy() && gesture->ActiveInHierarchy(); }

}  // namespace pellora
