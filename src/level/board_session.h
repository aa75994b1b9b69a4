#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "board/ball.h"
#include "board/hole.h"
#include "level/board_state.h"
#include "level/level_end.h"
#include "platform/core/direction.h"
#include "platform/core/enum_names.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"

namespace pellora {

// What became of a swipe: refused (a ball still rolls, or the player ball has no path that
// way), rolling (taken: the step has begun), or won or lost (the level has ended; nothing is
// played any more).
enum class PlayOutcome { Refused, Rolling, Won, Lost };

template <>
struct EnumTraits<PlayOutcome> {
  static constexpr std::array values{EnumName{"Refused", PlayOutcome::Refused},
                                     EnumName{"Rolling", PlayOutcome::Rolling}, EnumName{"Won", PlayOutcome::Won},
                                     EnumName{"Lost", PlayOutcome::Lost}};
};

// The rules' state of the level in play, and its one owner: the balls and holes of the
// instance, the ball in play, the step, and one undo record per swipe taken. The player's
// swipes and keys, undo, the hints, the level tool and the tests all play the board through it.
class BoardSession {
 public:
  // Builds the level instance again from its template, keeping the history; false when it cannot.
  using Reload = std::function<bool()>;

  explicit BoardSession(Reload reload) : reload_(std::move(reload)) {}

  // A fresh instance of the level, its balls and holes in search order: a new step, and no
  // ball in play. The history is kept.
  void Begin(std::vector<Ref<Ball>> balls, std::vector<Ref<Hole>> holes);
  // What ResetLevelData of the level manager empties.
  void ClearHistory();

  // The player ball takes `direction` when the level is not decided, no ball rolls and it has
  // a path that way; the board as it stood goes on the undo history at that moment.
  PlayOutcome Play(Direction direction);
  // One swipe that may match several directions (a diagonal, keys held together): the first
  // one taken wins. A swipe refused while one was awaited raises OnRefused.
  PlayOutcome Swipe(std::span<const Direction> candidates);
  // A swipe would be answered now: the level is not decided and no ball rolls.
  bool AwaitsASwipe() const;

  // Puts back the board from before the last swipe taken, on a fresh instance. False, with
  // nothing changed, when there is none or the level cannot be built again.
  bool Undo();
  std::size_t UndoCount() const { return history_.size(); }
  // The board the next undo puts back; null without history.
  const BoardState* NextUndo() const { return history_.empty() ? nullptr : &history_.back().board; }
  // The swipes taken since the history was last emptied, oldest first.
  std::vector<Direction> Swipes() const;

  // The board now, as undo keeps it: each ball's record (a ball easing to a stop already where
  // it stops), each hole's flag, and where each ball still falling into its hole went in.
  BoardState Capture() const;
  // Puts `board` on the instance in play: each ball at rest where its record says, or falling
  // again into its hole; each hole filled or not.
  void Restore(const BoardState& board);

  // The step check run every frame: true once per step, the frame after its end was seen,
  // when the next hint is due.
  bool NextHintDue();

  const std::vector<Ref<Ball>>& Balls() const { return balls_; }
  const std::vector<Ref<Hole>>& Holes() const { return holes_; }
  Ball* PlayerBall() const;
  // The ball most recently set rolling (by a swipe or a strike), three physics steps after.
  Ball* CurBall() const { return curBall_.Get(); }
  void SetCurBall(Ball* ball) { curBall_ = ball; }
  bool StepFinish() const { return stepFinish_; }
  void SetStepFinish(bool value) { stepFinish_ = value; }
  bool HasShowHint() const { return hasShowHint_; }
  // Some ball is neither rolling nor slowing down: the step's end as the hints count it.
  bool CheckStepFinish() const;
  // Every hole holds a ball (a level without holes counts as won).
  bool CheckLevelSuccess() const;
  // Every ball rests (none rolls or eases); a ball in a hole counts as resting.
  bool AtRest() const;

  // After a taken swipe, the first frame at which every ball rests and the level is still
  // being played: the board can be read as it now stands.
  Event<> OnSettled;
  // A swipe refused while one was awaited (the player ball had no path that way).
  Event<> OnRefused;
  // An undo has put a board back; its argument is where each ball stood just before (in the
  // order of Balls()), for a view that slides them back.
  Event<const std::vector<Vector3>&> OnUndone;
  // A swipe was taken in this direction; the undo record has been made.
  Event<Direction> OnTaken;

 private:
  struct UndoRecord {
    BoardState board;
    Direction swiped = Direction::Up;
  };

  bool AnyBallRolls() const;
  // The level's end once the game has decided it, else null.
  static const LevelEnd* DecidedEnd();

  Reload reload_;
  std::vector<Ref<Ball>> balls_;
  std::vector<Ref<Hole>> holes_;
  Ref<Ball> curBall_;
  std::vector<UndoRecord> history_;
  bool stepFinish_ = false;
  bool hasShowHint_ = false;
  bool settled_ = true;
};

}  // namespace pellora
