#pragma once

#include "board/ball.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"

namespace pellora {

class LevelManager;

// On the ball the player drives: turns a swipe on the screen into a board direction.
class Player : public Component {
 public:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

  Ball* mBall = nullptr;
  // Outlives every level: the game manager owns it for the whole scene.
  LevelManager* levelManager = nullptr;
  Vector3 startInputPos;
  Vector3 endVec;
};

}  // namespace pellora
