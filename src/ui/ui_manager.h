#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "level/level_screen.h"
#include "platform/core/direction.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"
#include "ui/panel.h"

namespace pellora {

class GameObject;

// On the UI root: switches the panels, flies coins to the counter, shows the hint gesture, and
// tells what the keyboard reaches.
// Positions it takes are in the UI root's local units (ui_root.h).
class UIManager : public LevelScreen {
 public:
  static constexpr const char* CoinTemplate = "UI/CoinUI";
  static constexpr const char* GestureTemplate = "HintGesture";
  // Where the coins fly when there is no coin counter to fly to.
  static constexpr Vector3 FixedCoinTarget{313.0f, 964.0f, 0.0f};
  static constexpr float CoinFlightSeconds = 1.0f;
  static constexpr float CoinSpacingSeconds = 0.05f;
  static constexpr int CoinsPerImage = 5;
  // The hand travels one tile as the camera shows it; this far without a camera.
  static constexpr float GestureSlide = 200.0f;

  // The one stored when created; null once it is gone.
  static UIManager* Instance() { return instance.Get(); }

  void OnCreated() override;

  // Does nothing, with a line in the log, when the root has no child of the panel's name.
  void ShowPanel(Panel panel, bool show);
  bool PanelShown(Panel panel) const;
  // Every panel on the screen, by name: the Panel values' and the two that have none, the level
  // list and the broken-level notice.
  std::vector<std::string_view> ShownPanelNames() const;
  // The UI root's shown child of that name, or null.
  GameObject* ShownChild(std::string_view name) const;

  // Starts the coin flight from `pos` and returns at once.
  void ShowCoinGetEffect(int num, Vector3 pos);
  // The coin counter's coin, in the root's local units, wherever the layout has put it: a
  // fixed point would miss it on every screen but the reference one.
  Vector3 CoinTarget() const;
  // Where a won level's coins leave from: beside the success card's coin line, so they fly up
  // its edge and never across its title. The centre when the card has no such place.
  Vector3 WinCoinsOrigin() const override;
  // The coin images in flight now.
  std::vector<GameObject*> LiveCoins() const;

  void ShowHintGesture(Direction dir, Vector3 worldPos) override;
  void HideHintGesture() override;
  void DestroyHintGesture();
  bool GestureShown() const;
  // The direction of the last gesture shown; none before the first or after destruction.
  std::optional<Direction> GestureDirection() const { return gestureDir_; }

  // The keyboard as the panels see it, for desktop players. A key swipe is let through where a
  // finger's would reach the touch area beneath the panels: no panel but the in-level one is
  // up, and neither an ad nor the start-up splash has the screen.
  bool KeysReachTheBoard() const override;
  // Over the bare board Escape presses the pause button; with the start panel alone over it,
  // its tap-to-start button, as Escape closes what it opened. Anywhere else (under the splash or
  // an ad too) it does nothing.
  void PressEscape() override;

  ScreenBox BoardFrameArea() const override;
  void ShowLevelEndPanel(LevelOutcome outcome) override;
  void HideLevelEndPanels() override;
  void ShowLevelError(int level) override;

  Ref<GameObject> gesture;
  Sequence hintTween;

 private:
  Routine ShowCoinEffectRoutine(int num, Vector3 pos);
  GameObject* FindPanel(Panel panel) const;

  static Ref<UIManager> instance;
  std::vector<Ref<GameObject>> coins_;
  std::optional<Direction> gestureDir_;
};

}  // namespace pellora
