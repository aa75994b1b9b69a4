#pragma once

#include <optional>
#include <vector>

#include "board/ball.h"
#include "board/ball_board.h"
#include "board/ball_state.h"
#include "board/hole.h"
#include "board/tile.h"
#include "level/board_session.h"
#include "level/level.h"
#include "platform/core/direction.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/render/camera.h"

namespace pellora {

class Engine;

// Loads levels, frames the camera over the board, and tells when a step has ended and whether
// the level is won. Owned by the game manager for the whole game scene.
class LevelManager final : public BallBoard {
 public:
  static constexpr const char* LevelPathPrefix = "Levels/Level_";

  explicit LevelManager(Engine& engine)
      : session_([this] { return ResetLevel(curLevel ? curLevel->isHint : false, true); }), engine_(engine) {
    session_.OnTaken.Subscribe(this, &LevelManager::OnSwipeTaken);
  }

  void Init();
  void Update();

  void NextLevel();
  // Loads the nearest template after `broken` that can be played, or else the nearest before
  // it, with an empty undo history; returns its number, or 0 when none can be.
  int LoadPlayableNear(int broken);
  void GenerateLevel(bool isHint);
  void RestartLevel();

  // Places the camera so the whole board, with its frame and the balls' rings, shows as large
  // as it can in the screen's free area between the controls (BoardArea), centred there.
  void FrameCamera();

  std::vector<Ref<Tile>> GetTiles() override;
  Ball* CurBall() const override { return session_.CurBall(); }
  void SetCurBall(Ball* ball) override { session_.SetCurBall(ball); }
  Vector3 GetTilesCenter(float& xNum, float& zNum);
  bool CheckLevelSuccess() const { return session_.CheckLevelSuccess(); }
  bool CheckStepFinish() const { return session_.CheckStepFinish(); }

  // In hint mode, the stored solution's step for the board in play: hintDir[n] after n moves
  // that all followed it, and no hand once a move has left it.
  void ShowHint();
  void HideHint();
  // Takes back the last swipe taken (see BoardSession::Undo), and shows the hint for the
  // board it puts back.
  void Undo();

  // The rules' state of the level in play.
  BoardSession& Session() { return session_; }
  const BoardSession& Session() const { return session_; }

  int levelId = 0;
  Ref<Level> curLevel;
  Ref<Camera> _camera;
  std::optional<std::vector<Ref<Tile>>> tiles;
  // Raised before a load replaces the level instance (undo's included), while the board it
  // replaces and the stored progress are as they were.
  Event<> OnLevelLoading;
  // Raised after every load that replaced the level instance, undo's included.
  Event<> OnLevelLoaded;
  // Raised with the template's number when NextLevel could not load it.
  Event<int> OnLevelLoadFailed;

 private:
  // False when the template could not be read; the level in play is then left as it was.
  // Every load but undo's starts the new board with an empty history, before its first hint.
  bool ResetLevel(bool isHint, bool keepHistory = false);
  void ResetLevelData();
  // A swipe taken puts the hint away; the step's end brings the next.
  void OnSwipeTaken(Direction /*swiped*/) { HideHint(); }

  BoardSession session_;
  Engine& engine_;
};

}  // namespace pellora
