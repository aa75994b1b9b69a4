#include "tools/levels/level_rig.h"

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
#include "scenes/game_boot.h"

namespace pellora::levels {
namespace {

std::string SlippedBallName(const BoardSession& session) {
  for (const Ref<Ball>& ball : session.Balls()) {
    if (ball->State() == BallState::SlipAway) return ball->gameObject().Name();
  }
  return "a ball";
}

}  // namespace

LevelRig::LevelRig(const std::filesystem::path& resourceRoot) : engine_(std::make_unique<Engine>(resourceRoot)) {
  engine_->Audio().SetBackend(std::make_unique<SilentBackend>());
  engine_->SetFramesShown(false);
  BootGame(*engine_, GameBoot::GameScene());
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
  for (const Ref<Ball>& ball : levels.Session().Balls()) {
    if (ball->gameObject().GetComponent<Player>() != nullptr && player_ == nullptr) player_ = ball.Get();
    const Rigidbody* body = ball->gameObject().GetComponent<Rigidbody>();
    bodies_.push_back(body ? body->Constraints() : RigidbodyConstraints::None);
  }
  return true;
}

BoardState LevelRig::Capture() const { return GameManager::Instance()->levelManager->Session().Capture(); }

void LevelRig::Restore(const BoardState& state) {
  BoardSession& session = Levels().Session();
  // One instance serves every board, so it is made as fresh as undo's reload would make it:
  // no routines, every body as the template made it, no last segment, and no end decided for
  // the board left behind.
  GameManager::Instance()->StopAllRoutines();
  Levels().OnLevelLoaded.Raise();
  session.SetCurBall(nullptr);
  for (std::size_t i = 0; i < session.Balls().size() && i < state.balls.size(); ++i) {
    Ball& ball = *session.Balls()[i];
    ball.StopAllRoutines();
    if (auto* body = ball.gameObject().GetComponent<Rigidbody>()) {
      body->SetConstraints(bodies_[i]);
      body->velocity = {};
    }
    ball.curPath = nullptr;
    ball.nearByPaths.clear();
  }
  session.Restore(state);
}

MoveResult LevelRig::Play(Direction direction) {
  BoardSession& session = Levels().Session();
  const std::size_t recorded = session.UndoCount();
  const Screen& screen = engine_->GetScreen();
  const Vector3 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f};
  GameManager::Instance()->CheckTap(true);
  engine_->GetInput().QueuePointerDown(centre);
  Step();
  engine_->GetInput().QueuePointerUp(centre + Const::DirectionVector(direction) * 200.0f);
  Step();
  // The player ball accepted the direction exactly when an undo record was made; the rig
  // never undoes, so it keeps no history.
  if (session.UndoCount() == recorded) return {};
  session.ClearHistory();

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
  const BoardSession& session = GameManager::Instance()->levelManager->Session();
  // The game decides the end the moment it comes; the rig only says what it saw.
  if (const LevelEnd* end = GameManager::Instance()->DecidedEnd()) {
    if (end->outcome == LevelOutcome::Won) return MoveResult{MoveOutcome::Won, "", 0};
    if (end->reason == LossReason::HoleLeftEmpty) {
      return MoveResult{MoveOutcome::Lost, "the player ball drops in while a hole is still empty", 0};
    }
    return MoveResult{MoveOutcome::Lost, SlippedBallName(session) + " slips off the board", 0};
  }
  if (!session.AtRest()) return std::nullopt;
  return MoveResult{MoveOutcome::Rest, "", 0};
}

}  // namespace pellora::levels
