#pragma once

#include "platform/core/vector3.h"
#include "platform/scene/component.h"

namespace pellora {

// Lays its children out in rows of `columns` cells from its top-left corner, and grows its own
// rectangle to hold them, so a scroll view over it knows how far it reaches.
class GridLayout : public Component {
 public:
  void OnStart() override { Arrange(); }
  // Call after adding or removing children.
  void Arrange();

  Vector3 cellSize{200.0f, 200.0f, 0.0f};
  int columns = 3;
};

}  // namespace pellora
