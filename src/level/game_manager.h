#pragma once

#include <memory>
#include <optional>

#include "level/level_end.h"
#include "level/level_manager.h"
#include "level/level_screen.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"
#include "progress/skin_data.h"

namespace pellora {

// The game scene's flow: it owns the level manager, loads the first level, drives the step
// check every frame and holds the gate that lets a swipe through.
class GameManager : public Component {
 public:
  static constexpr const char* ObjectName = "GameManager";

  // Found by the object's name on first use, so it works before this component is created.
  static GameManager* Instance();
  // What a won level pays.
  static constexpr int CoinsPerLevel = 20;

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

  void NextLevel();
  void CheckTap(bool tap) { isTap = tap; }

  // The end of a level: a hole asks after the player ball drops in; a slip-away loses; a
  // skip bought with a video wins. Each starts its routine on this component and returns;
  // once the level's end is decided, they do nothing until another level is loaded.
  void CheckLevelEnd();
  void LevelFail();
  void LevelSuccess();
  Routine LevelFailRoutine();
  Routine LevelSuccessRoutine();
  // How the level in play ended, or null while it is still played. Every load (the next
  // level, a restart, an undo) clears it: the board it leaves is what counts.
  const LevelEnd* DecidedEnd() const { return levelEnd_ ? &*levelEnd_ : nullptr; }
  // A win whose wait is not over is paid now, without its panel: its sound and interstitial
  // if they are still to come, its coins and its advance. Once per win; nothing otherwise.
  void SettleWin();
  void EmitSkinSelectedEvent(int id, SkinData::ModelType type) { OnSkinSelectedEvent.Raise(id, type); }

  Event<int, SkinData::ModelType> OnSkinSelectedEvent;
  std::unique_ptr<LevelManager> levelManager;
  // The scene sets it to the UI root's manager.
  Ref<LevelScreen> uiManager;
  bool isTap = false;

 private:
  void OnSkinChosen(int id, SkinData::ModelType type) { EmitSkinSelectedEvent(id, type); }
  // What the board tells: a ball slipping away loses; the player ball dropping in ends the level.
  void OnBallSlippedAway(Ball& /*ball*/) { LevelFail(); }
  void OnBallDroppedIn(Ball& ball);

  void EndLevel(LevelEnd end);
  // A broken level must not leave the player before an empty or finished board.
  void OnLevelLoadFailed(int level);
  // The loaded level replaces the one that ended, with its end and its result panels.
  void OnLevelLoaded();

  // The stages of a win: heard (sound, vibration, interstitial) and paid (coins, advance).
  void CheerWin();
  // The success panel opens only over the board that was won.
  void PayWin(bool withPanel);

  static Ref<GameManager> instance;
  // The win being staged: which stages it has reached.
  struct StagedWin {
    bool cheered = false;
    bool paid = false;
  };
  std::optional<StagedWin> win_;
  std::optional<LevelEnd> levelEnd_;
  // Counts the ends decided and the loads since, so a routine can tell that its end is void.
  int endSerial_ = 0;
  Subscription skinChosen_;
};

}  // namespace pellora
