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
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_root.h"
#include "ui/ui_manager.h"

namespace pellora {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kSlideSeconds = 0.8f;
constexpr float kFadeOutSeconds = 0.3f;
// The ball and the ring round the player's, in tiles from its centre, with a little air.
constexpr float kBallClearance = 0.36f;

// Over the board and the in-level panel, and under every panel that covers them: just after
// the in-level panel among the root's children, or first when there is none.
std::size_t GestureLayer(const GameObject& root) {
  const auto& children = root.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]->Name() == NameOf(Panel::MainPanel)) return i + 1;
  }
  return 0;
}

// Where the fingertip starts, from the ball's centre: beside the ball, so the hand that hangs
// from it never covers the ball it points at as it travels. A vertical swipe is shown to the
// ball's right, a sideways one below it.
Vector3 HandStart(const GameObject& hand, Direction dir, float tile) {
  const auto* rect = hand.GetComponent<RectTransform>();
  const Vector3 size = rect != nullptr ? rect->sizeDelta : Vector3{};
  const Vector3 pivot = rect != nullptr ? rect->pivot : Vector3{0.5f, 0.5f, 0.0f};
  const float clear = kBallClearance * tile;
  if (dir == Direction::Up || dir == Direction::Down) return {clear + size.x * pivot.x, 0.0f, 0.0f};
  return {0.0f, -(clear + size.y * (1.0f - pivot.y)), 0.0f};
}

}  // namespace

void UIManager::ShowHintGesture(Direction dir, Vector3 worldPos) {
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
  Vector3 tileStep = Const::DirectionVector(dir) * GestureSlide;
  float tile = GestureSlide;
  if (camera != nullptr && root != nullptr) {
    const Vector3 ball = root->ScreenToLocal(camera->WorldToScreenPoint(worldPos));
    gesture->transform().SetLocalPosition(ball);
    const auto along = [&](Vector3 board) {
      const Vector3 step = root->ScreenToLocal(camera->WorldToScreenPoint(worldPos + board)) - ball;
      return Vector3{step.x, step.y, 0.0f};
    };
    tileStep = along(Const::BoardVector(dir));
    tile = Vector3::Distance(along({1.0f, 0.0f, 0.0f}), Vector3::Zero());
  }

  if (gesture->transform().ChildCount() == 0) return;
  Transform& hand = gesture->transform().GetChild(0);
  Image* image = hand.gameObject().GetComponent<Image>();
  if (image == nullptr) return;
  image->color = {1.0f, 1.0f, 1.0f, 0.0f};
  const Vector3 start = HandStart(hand.gameObject(), dir, tile);
  hand.SetLocalPosition(start);

  hintTween.Kill();
  TweenManager& tweens = engine().Tweens();
  auto alpha = [image] { return image->color.a; };
  auto setAlpha = [image](float a) { image->color.a = a; };
  hintTween = tweens.CreateSequence();
  hintTween.Append(tweens.To<float>(image, alpha, setAlpha, 1.0f, kFadeInSeconds))
      .Append(tweens.Move(&hand, start + tileStep, kSlideSeconds))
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
