#pragma once

#include <optional>
#include <stack>
#include <vector>

#include "board/ball.h"
#include "board/ball_state.h"
#include "board/hole.h"
#include "board/tile.h"
#include "level/board_state.h"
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
class LevelManager {
 public:
  static constexpr const char* LevelPathPrefix = "Levels/Level_";

  explicit LevelManager(Engine& engine) : engine_(engine) {}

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

  std::vector<Ref<Tile>> GetTiles();
  Vector3 GetTilesCenter(float& xNum, float& zNum);
  bool CheckLevelSuccess() const;
  bool CheckStepFinish() const;

  // In hint mode, the stored solution's step for the board in play: hintDir[n] after n moves
  // that all followed it, and no hand once a move has left it.
  void ShowHint();
  void HideHint();
  // The player ball has taken `swiped` and is about to roll: the board before it goes on the
  // undo stack, the hint is put away, and a new step begins, whose end shows the next hint.
  void StartStep(Direction swiped);
  void Undo();
  // The board in play as undo keeps it, and put back as undo puts it back on the instance it
  // has just loaded: each ball at rest where its record says, each hole filled or not.
  BoardState CaptureBoard() const;
  void RestoreBoard(const BoardState& board);

  int levelId = 0;
  Ref<Ball> curBall;
  std::vector<Ref<Ball>> balls;
  std::vector<Ref<Hole>> holes;
  Ref<Level> curLevel;
  Ref<Camera> _camera;
  std::stack<std::vector<BallData>> undoBallPosStack;
  std::stack<std::vector<bool>> undoHoleHasBallStack;
  // The direction of each recorded move, pushed and popped with the two stacks above.
  std::vector<Direction> undoSwipes;
  bool stepFinish = false;
  bool hasShowHint = false;
  std::optional<std::vector<Ref<Tile>>> tiles;
  // Raised after every load that replaced the level instance, undo's included.
  Event<> OnLevelLoaded;
  // Raised with the template's number when NextLevel could not load it.
  Event<int> OnLevelLoadFailed;

 private:
  // Records the board before a move in `swiped`.
  void PushUndo(Direction swiped);
  // False when the template could not be read; the level in play is then left as it was.
  bool ResetLevel(bool isHint);
  void ResetLevelData();

  Engine& engine_;
};

}  // namespace pellora
