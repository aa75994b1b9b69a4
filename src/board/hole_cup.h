#pragma once

#include "platform/scene/component.h"

namespace pellora {

// Shapes its object's mesh as the round pit a dropped ball falls into. The pit must be wide
// enough for a ball caught by the hole's trigger to fall clear of the rim, and deep enough that
// a ball lying in it sits below the balls rolling past.
class HoleCup : public Component {
 public:
  void OnCreated() override;

  float radius = 0.45f;
  float depth = 0.7f;
};

}  // namespace pellora
