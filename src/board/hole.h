#pragma once

#include "platform/scene/component.h"

namespace pellora {

// A goal on the board: a ball that rolls over it while it is empty drops in and stays.
class Hole : public Component {
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  // A ball has dropped into this hole.
  bool HasBall() const { return hasBall; }
  // Undo's and the level tool's: puts a board's flag back.
  void SetHasBall(bool value) { hasBall = value; }

 private:
  bool hasBall = false;
};

}  // namespace pellora
