#include "tools/levels/level_rig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/const.h"
#include "level/game_manager.h"
#include "level/level_end.h"
#include "level/player.h"
#include "platform/audio/audio_player.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "progress/player_data.h"
#include "scenes/component_types.h"
#include "scenes/game_scenes.h"
#include "scenes/game_services.h"

namespace pellora::levels {
namespace {

std::string SlippedBallName(const LevelManager& levels) {
  for (const Ref<Ball>& ball : levels.balls) {
    if (ball->State() == BallState::SlipAway) return ball->gameObject().Name();
  }
  return "a ball";
}

}  // namespace

LevelRig::LevelRig(const std::filesystem::path& resourceRoot) : engine_(std::make_unique<Engine>(resourceRoot)) {
  engine_->Audio().SetBackend(std::make_unique<SilentBackend>());
  InstallGameServices(*engine_);
  RegisterGameComponents(engine_->GetResources().Registry());
  RegisterGameScenes(engine_->Scenes());
  engine_->Scenes().LoadSceneNow(SceneIndex::Game);
  Step();
  // The level manager sets the physics step as the scene starts.
  maxStepsPerMove_ = static_cast<int>(std::ceil(MaxMoveSeconds / engine_->Time().FixedDeltaTime()));
}

LevelRig::~LevelRig() = default;

LevelManager& LevelRig::Levels() { return *GameManager::Instance()->levelManager; }

void LevelRig::Step() { engine_->RunFrame(engine_->Time().FixedDeltaTime()); }

bool LevelRig::Load(int number, std::string& error) {
  LevelManager& levels = Levels();
  const Level* before = levels.curLevel.Get();
  const std::size_t logged = engine_->GetLog().Written();
  // A template rewritten since it was last read is read afresh.
  engine_->GetResources().UnloadUnusedAssets();
  levels.levelId = number;
  levels.GenerateLevel(false);
  if (levels.curLevel.Get() == before) {
    error.clear();
    for (const std::string& line : engine_->GetLog().LinesSince(logged)) {
      if (line.rfind("Cannot load level", 0) == 0) error += line + '\n';
    }
    return false;
  }
  // The new level's start hooks run (the holes shape their triggers) and the old one goes.
  Step();
  player_ = nullptr;
  bodies_.clear();
  for (const Ref<Ball>& ball : levels.balls) {
    if (ball->gameObject().GetComponent<Player>() != nullptr && player_ == nullptr) player_ = ball.Get();
    const Rigidbody* body = ball->gameObject().GetComponent<Rigidbody>();
    bodies_.push_back(body ? body->Constraints() : RigidbodyConstraints::None);
  }
  return true;
}

BoardState LevelRig::Capture() const { return GameManager::Instance()->levelManager->CaptureBoard(); }

void LevelRig::Restore(const BoardState& state) {
  LevelManager& levels = Levels();
  // One instance serves every board, so it is made as fresh as undo's reload would make it:
  // no routines, every body as the template made it, no last segment, and no end decided for
  // the board left behind.
  GameManager::Instance()->StopAllRoutines();
  levels.OnLevelLoaded.Raise();
  levels.curBall = nullptr;
  for (std::size_t i = 0; i < levels.balls.size() && i < state.balls.size(); ++i) {
    Ball& ball = *levels.balls[i];
    ball.StopAllRoutines();
    if (auto* body = ball.gameObject().GetComponent<Rigidbody>()) {
      body->SetConstraints(bodies_[i]);
      body->velocity = {};
    }
    ball.curPath = nullptr;
    ball.nearByPaths.clear();
  }
  levels.RestoreBoard(state);
}

MoveResult LevelRig::Play(Direction direction) {
  LevelManager& levels = Levels();
  const std::size_t recorded = levels.undoBallPosStack.size();
  const Screen& screen = engine_->GetScreen();
  const Vector3 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f};
  GameManager::Instance()->CheckTap(true);
  engine_->GetInput().QueuePointerDown(centre);
  Step();
  engine_->GetInput().QueuePointerUp(centre + Const::DirectionVector(direction) * 200.0f);
  Step();
  // The player ball accepted the direction exactly when an undo record was pushed.
  if (levels.undoBallPosStack.size() == recorded) return {};
  levels.undoBallPosStack.pop();
  levels.undoHoleHasBallStack.pop();
  levels.undoSwipes.pop_back();

  for (int steps = 1; steps <= maxStepsPerMove_; ++steps) {
    Step();
    std::optional<MoveResult> result = Judge();
    if (!result) continue;
    result->steps = steps;
    return *result;
  }
  return {MoveOutcome::Endless, "the balls still roll after " + std::to_string(static_cast<int>(MaxMoveSeconds)) + " s",
          maxStepsPerMove_};
}

std::optional<MoveResult> LevelRig::Judge() const {
  const LevelManager& levels = *GameManager::Instance()->levelManager;
  // The game decides the end the moment it comes; the rig only says what it saw.
  if (const LevelEnd* end = GameManager::Instance()->DecidedEnd()) {
    if (end->outcome == LevelOutcome::Won) return MoveResult{MoveOutcome::Won, "", 0};
    if (end->reason == LossReason::HoleLeftEmpty) {
      return MoveResult{MoveOutcome::Lost, "the player ball drops in while a hole is still empty", 0};
    }
    return MoveResult{MoveOutcome::Lost, SlippedBallName(levels) + " slips off the board", 0};
  }
  const bool moving = std::any_of(levels.balls.begin(), levels.balls.end(), [](const Ref<Ball>& ball) {
    return ball->State() == BallState::Move || ball->State() == BallState::SlowDown;
  });
  if (moving) return std::nullopt;
  return MoveResult{MoveOutcome::Rest, "", 0};
}

}  // namespace pellora::levels
