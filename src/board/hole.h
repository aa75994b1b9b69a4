#pragma once

#include "platform/scene/component.h"

namespace pellora {

// A hole in the board; it holds at most one ball.
class Hole : public Component {
 public:
  bool hasBall = false;
};

}  // namespace pellora
