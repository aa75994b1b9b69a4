#pragma once

#include "platform/scene/component.h"

namespace pellora {

// A goal on the board: a ball that rolls over it while it is empty drops in and stays.
class Hole : public Component {
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  bool hasBall = false;
};

}  // namespace pellora
