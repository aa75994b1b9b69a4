#pragma once

#include <string>
#include <vector>

#include "platform/core/direction.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace pellora {

// The root of every level template: its hint directions, whether it teaches something new
// (its first swipe is then shown for free the first time), and the ball the player drives.
class Level : public Component {
 public:
  void Init(bool hint);
  // Shows the next stored hint direction, if hint mode is on and one is left.
  void ShowHint();

  std::vector<Direction> hintDir;
  bool lesson = false;
  // A lesson's idea in one line, shown over the board while the lesson is new.
  std::string caption;
  // A lesson whose idea is a loss: the swipes that lose, played for the player to see first.
  std::vector<Direction> lossDemo;
  bool isHint = false;
  int hintDirIndex = 0;
  Ref<Transform> player;
};

}  // namespace pellora
