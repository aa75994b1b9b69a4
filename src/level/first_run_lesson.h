#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"

namespace pellora {

class Level;

// The first swipe of a level that teaches something, shown for free by the hint hand: on a
// level whose template marks it `lesson`, outside hint mode, until the player has made a move
// there once, which is remembered in the settings store. The hand waits while any panel but
// the in-level one, or an ad, covers the board, and comes back when it is bare again.
class FirstRunLesson : public Component {
 public:
  // Followed by the level's number; 1 once the player has moved in that level.
  static std::string LearntKey(int levelId);

  void OnStart() override;

 private:
  void BeforeDraw();

  Subscription beforeDraw_;
  // The level instance the hand was last shown for.
  Ref<Level> shownFor_;
  bool showing_ = false;
};

}  // namespace pellora
