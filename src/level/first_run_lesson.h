#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "platform/core/direction.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace pellora {

class Level;

// The first swipe of a level that teaches something, shown for free by the hint hand: on a
// level whose template marks it `lesson`, outside hint mode, until the player has made a move
// there once, which is remembered in the settings store. The hand waits while any panel but
// the in-level one, or an ad, covers the board, and comes back when it is bare again.
//
// A lesson whose idea is a loss shows the loss first, once a run: the hand shows the tempting
// swipe, the game plays it, the loss plays out on the board, and the level starts over on its
// own before the failure panel would open, with the hand on the right swipe.
class FirstRunLesson : public Component {
 public:
  // The hand slides once before the game plays its swipe.
  static constexpr float DemoLeadSeconds = 1.1f;
  // The lost board stays in view this long; the failure panel would open at 1.5 s.
  static constexpr float LossShownSeconds = 1.2f;

  // The settings key, the prefix followed by the level's number: 1 once the player has moved in
  // that level.
  static constexpr const char* LearntKeyPrefix = "PLAYER_LESSON_LEARNT_";
  static std::string LearntKey(int levelId);

  void OnStart() override;

  bool DemoRunning() const { return demoRunning_; }

 private:
  void BeforeDraw();
  Routine PlayLossDemo(Ref<Level> level);
  void SwipeTaken(Direction direction);

  Subscription beforeDraw_;
  // The level instance the hand was last shown for.
  Ref<Level> shownFor_;
  bool showing_ = false;
  bool demoRunning_ = false;
  // Swipes the board took while a show ran, its own and any other (the player's, a script's).
  Subscription taken_;
  std::size_t swipesTaken_ = 0;
  // The levels whose loss has been shown in this run.
  std::set<int> demoShown_;
};

}  // namespace pellora
