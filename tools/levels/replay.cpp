/*
 * Plays a list of swipes on a level in the game itself, through a headless host, and reports how
 * it ended. Replay loads the level into a rig, then drives it through an automation session by
 * JSON commands: one swipe, then short advances with a look at the state dump after each, until
 * the game reports an end, the balls rest or time runs out. A resting board is given time to
 * settle before the next swipe.
 */
#include "tools/levels/replay.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "board/const.h"
#include "level/game_manager.h"
#include "level/level_end.h"
#include "platform/core/json.h"
#include "platform/host/automation_session.h"
#include "platform/host/headless_host.h"
#include "scenes/state_dump.h"
#include "tools/levels/board_key.h"
#include "tools/levels/level_rig.h"

namespace pellora::levels {
namespace {

// Frames between two looks at the board.
constexpr int FramesPerLook = 6;
// After the balls stop, the time a dropped ball takes to settle in its cup.
constexpr int SettleFrames = 36;

// What one look finds; Moving is also the value the wait for a move starts from.
enum class Board { Moving, Resting, Won, Lost };

std::string SlippedBallName(const Json& state) {
  for (const Json& ball : state["balls"]) {
    if (ball["mState"] == NameOf(BallState::SlipAway)) return ball["name"].get<std::string>();
  }
  return "a ball";
}

// The game's own decision, as the state dump reports it.
Board Look(const Json& state, std::string& detail) {
  const Json& end = state["levelEnd"];
  if (!end.is_null()) {
    if (end["outcome"] == NameOf(LevelOutcome::Won)) {
      detail = "the player ball dropped into the last empty hole";
      return Board::Won;
    }
    detail = "the player ball dropped in while a hole was empty";
    if (end["reason"] == NameOf(LossReason::BallLeftBoard)) detail = SlippedBallName(state) + " slipped off the board";
    return Board::Lost;
  }
  // Only rolling and slowing balls hold up the next swipe; a ball in another state counts as at
  // rest.
  const auto& balls = state["balls"];
  const bool moving = std::any_of(balls.begin(), balls.end(), [](const Json& ball) {
    return ball["mState"] == NameOf(BallState::Move) || ball["mState"] == NameOf(BallState::SlowDown);
  });
  return moving ? Board::Moving : Board::Resting;
}

// A command not answered with ok throws, which ends the replay instead of passing for a lost or
// resting board.
Json Command(AutomationSession& session, const Json& command) {
  Json answer = session.Answer(command.dump());
  if (!answer.value("ok", false)) throw std::runtime_error(answer.value("error", std::string("no answer")));
  return answer;
}

Json Point(Vector3 p) { return Json::array({p.x, p.y}); }

std::vector<Vector3> Positions(const LevelManager& levels) {
  std::vector<Vector3> positions;
  for (const Ref<Ball>& ball : levels.Session().Balls()) positions.push_back(ball->transform().Position());
  return positions;
}

}  // namespace

ReplayResult Replay(const std::filesystem::path& resources, int number, const std::vector<Direction>& swipes) {
  ReplayResult result;
  LevelRig rig(resources);
  std::string error;
  if (!rig.Load(number, error)) {
    result.detail = error;
    return result;
  }
  result.loaded = true;
  LevelManager& levels = rig.Levels();
  result.hints = levels.curLevel->hintDir;
  // With no swipes given, the level's own hints are played; `plan` then refers into `result`, so
  // the hints must stay unchanged while the loop runs.
  const std::vector<Direction>& plan = swipes.empty() ? result.hints : swipes;
  const auto capture = [&] {
    result.end = rig.Capture();
    result.boardKey = BoardKey(result.end);
    result.positions = Positions(levels);
    result.states.clear();
    for (const Ref<Ball>& ball : levels.Session().Balls()) result.states.push_back(ball->State());
  };
  // Taken before any swipe, so even an empty plan reports the board it started from.
  capture();

  HeadlessHost host(rig.GetEngine(), {});
  AutomationSession session(host);
  session.SetGameState(WriteGameState);
  const Screen& screen = host.GetScreen();
  const float margin = AutomationSession::DirectionSwipeLength;
  // The solver's bound on a move, in frames of this host.
  const std::int64_t maxFramesPerMove = host.FramesFor(LevelRig::MaxMoveSeconds);

  for (std::size_t i = 0; i < plan.size(); ++i) {
    // From the ball's place on the screen, kept far enough inside for the whole swipe to fit.
    Vector3 from{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f};
    if (levels._camera && rig.PlayerBall() != nullptr) {
      from = levels._camera->WorldToScreenPoint(rig.PlayerBall()->transform().Position());
    }
    // With a margin of 100 on a screen 400 wide, a ball at x 30 is swiped from 100, so a swipe
    // left ends at 0 and keeps its full length.
    from.x = std::clamp(from.x, margin, static_cast<float>(screen.width) - margin);
    from.y = std::clamp(from.y, margin, static_cast<float>(screen.height) - margin);
    from.z = 0.0f;
    const Vector3 to = from + Const::DirectionVector(plan[i]) * margin;
    GameManager::Instance()->CheckTap(true);
    Command(session, {{"cmd", "swipe"}, {"from", Point(from)}, {"to", Point(to)}});

    Board board = Board::Moving;
    // Frames are counted in whole looks, so a limit of 100 is passed at 102, after 17 looks.
    for (std::int64_t frames = 0; board == Board::Moving && frames < maxFramesPerMove; frames += FramesPerLook) {
      Command(session, {{"cmd", "advance"}, {"frames", FramesPerLook}});
      board = Look(Command(session, {{"cmd", "state"}})["state"], result.detail);
      const std::vector<Vector3> now = Positions(levels);
      result.trail.insert(result.trail.end(), now.begin(), now.end());
    }
    const std::string swipe = "swipe " + std::to_string(i + 1) + " (" + NameOf(plan[i]) + ")";
    capture();
    if (board == Board::Won) {
      result.outcome = MoveOutcome::Won;
      // A plan of three swipes that wins on the second has outcome Won but `won` false: the plan
      // holds only when its last swipe wins.
      result.won = i + 1 == plan.size();
      if (!result.won) result.detail = "won at " + swipe + ", before the last swipe";
      return result;
    }
    if (board == Board::Lost) {
      result.outcome = MoveOutcome::Lost;
      result.detail = "lost at " + swipe + ": " + result.detail;
      return result;
    }
    if (board == Board::Moving) {
      result.outcome = MoveOutcome::Endless;
      result.detail =
          "the balls still roll " + std::to_string(static_cast<int>(LevelRig::MaxMoveSeconds)) + " s after " + swipe;
      return result;
    }
    Command(session, {{"cmd", "advance"}, {"frames", SettleFrames}});
    // Replaces the capture made before settling, so a plan that ends here reports the balls as
    // they lie after it.
    capture();
  }
  result.detail = "every swipe played and the level is not won";
  return result;
}

}  // namespace pellora::levels
