#include "level/board_session.h"

#include <algorithm>

#include "level/game_manager.h"
#include "level/player.h"
#include "platform/scene/game_object.h"

namespace pellora {

void BoardSession::Begin(std::vector<Ref<Ball>> balls, std::vector<Ref<Hole>> holes) {
  balls_ = std::move(balls);
  holes_ = std::move(holes);
  curBall_ = nullptr;
  stepFinish_ = false;
  settled_ = true;
}

void BoardSession::ClearHistory() { history_.clear(); }

const LevelEnd* BoardSession::DecidedEnd() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr ? game->DecidedEnd() : nullptr;
}

Ball* BoardSession::PlayerBall() const {
  for (const Ref<Ball>& ball : balls_) {
    if (ball && ball->gameObject().GetComponent<Player>() != nullptr) return ball.Get();
  }
  return nullptr;
}

bool BoardSession::AnyBallRolls() const {
  return std::any_of(balls_.begin(), balls_.end(),
                     [](const Ref<Ball>& ball) { return ball && ball->State() == BallState::Move; });
}

bool BoardSession::AtRest() const {
  return std::none_of(balls_.begin(), balls_.end(), [](const Ref<Ball>& ball) {
    return ball && (ball->State() == BallState::Move || ball->State() == BallState::SlowDown);
  });
}

bool BoardSession::CheckStepFinish() const {
  return std::any_of(balls_.begin(), balls_.end(), [](const Ref<Ball>& ball) {
    return ball && ball->State() != BallState::Move && ball->State() != BallState::SlowDown;
  });
}

bool BoardSession::CheckLevelSuccess() const {
  return std::all_of(holes_.begin(), holes_.end(), [](const Ref<Hole>& hole) { return !hole || hole->HasBall(); });
}

bool BoardSession::AwaitsASwipe() const {
  return DecidedEnd() == nullptr && !AnyBallRolls() && PlayerBall() != nullptr;
}

// A swipe while another ball still rolls is refused: the board before it would be a board
// that never stood still, and undo could not put it back.
PlayOutcome BoardSession::Play(Direction direction) {
  if (const LevelEnd* end = DecidedEnd())
    return end->outcome == LevelOutcome::Won ? PlayOutcome::Won : PlayOutcome::Lost;
  Ball* player = PlayerBall();
  if (player == nullptr || AnyBallRolls()) return PlayOutcome::Refused;
  BoardState before = Capture();
  if (!player->TryFindPath(direction)) return PlayOutcome::Refused;
  // The swipe plays on the board it records: a ball still easing to a stop is put where it
  // stops, as the player ball's own search puts it. Left easing, it would be struck short of
  // there, and the move would end elsewhere than from the recorded board.
  for (const Ref<Ball>& ball : balls_) {
    if (!ball || ball.Get() == player || ball->State() != BallState::SlowDown) continue;
    ball->transform().SetPosition(ball->pointToSlowDown);
    ball->SetState(BallState::Idle);
  }
  history_.push_back({std::move(before), direction});
  player->SetToMove();
  stepFinish_ = false;
  hasShowHint_ = false;
  settled_ = false;
  OnTaken.Raise(direction);
  return PlayOutcome::Rolling;
}

PlayOutcome BoardSession::Swipe(std::span<const Direction> candidates) {
  const bool awaited = AwaitsASwipe();
  PlayOutcome outcome = PlayOutcome::Refused;
  for (const Direction direction : candidates) {
    outcome = Play(direction);
    if (outcome != PlayOutcome::Refused) break;
  }
  if (awaited && outcome == PlayOutcome::Refused) OnRefused.Raise();
  return outcome;
}

bool BoardSession::Undo() {
  if (history_.empty()) return false;
  std::vector<Vector3> left;
  left.reserve(balls_.size());
  for (const Ref<Ball>& ball : balls_) left.push_back(ball ? ball->transform().Position() : Vector3{});
  UndoRecord record = std::move(history_.back());
  history_.pop_back();
  if (!reload_()) {
    history_.push_back(std::move(record));
    return false;
  }
  Restore(record.board);
  OnUndone.Raise(left);
  return true;
}

std::vector<Direction> BoardSession::Swipes() const {
  std::vector<Direction> swipes;
  swipes.reserve(history_.size());
  for (const UndoRecord& record : history_) swipes.push_back(record.swiped);
  return swipes;
}

BoardState BoardSession::Capture() const {
  BoardState board;
  board.balls.reserve(balls_.size());
  board.falling.reserve(balls_.size());
  for (const Ref<Ball>& ball : balls_) {
    if (!ball) {
      board.balls.emplace_back();
      board.falling.emplace_back();
      continue;
    }
    BallData data = ball->data;
    if (ball->State() == BallState::SlowDown) data.curPos = ball->pointToSlowDown;
    board.balls.push_back(data);
    board.falling.push_back(ball->FallingFrom());
  }
  board.holes.reserve(holes_.size());
  for (const Ref<Hole>& hole : holes_) board.holes.push_back(hole && hole->HasBall());
  return board;
}

void BoardSession::Restore(const BoardState& board) {
  for (std::size_t i = 0; i < balls_.size() && i < board.balls.size(); ++i) {
    Ball& ball = *balls_[i];
    ball.data = board.balls[i];
    const bool falling = i < board.falling.size() && board.falling[i].has_value();
    // A ball that was still falling into its hole falls again from where it went in; put
    // back at its last resting place it would stand on the board while counting as holed.
    ball.transform().SetPosition(falling ? *board.falling[i] : board.balls[i].curPos);
    if (falling) {
      ball.SetToDropIn();
    } else {
      ball.SetState(BallState::Idle);
    }
  }
  for (std::size_t i = 0; i < holes_.size() && i < board.holes.size(); ++i) holes_[i]->SetHasBall(board.holes[i]);
}

bool BoardSession::NextHintDue() {
  if (!settled_ && AtRest() && DecidedEnd() == nullptr) {
    settled_ = true;
    OnSettled.Raise();
  }
  if (!stepFinish_) {
    stepFinish_ = CheckStepFinish();
    return false;
  }
  if (hasShowHint_) return false;
  hasShowHint_ = true;
  return true;
}

}  // namespace pellora
