#pragma once

#include <cstddef>
#include <vector>

#include "platform/physics/world_shape.h"

namespace pellora {

// A uniform grid on x and z over boxes that stay put, so that a query visits the few boxes
// near it rather than all of them. Boards are flat, so y is left to the caller's own test.
class StaticGrid {
 public:
  struct Item {
    std::size_t id = 0;
    Bounds bounds;
  };

  // Items in increasing order of id.
  void Build(const std::vector<Item>& items);
  // Sets `out` to the ids, increasing and each once, of every item whose box may come within
  // `margin` of `box`: all that do, and maybe a few that do not.
  void Query(const Bounds& box, float margin, std::vector<std::size_t>& out) const;

 private:
  int Column(double x) const;
  int Row(double z) const;

  double originX_ = 0.0;
  double originZ_ = 0.0;
  double inverseCell_ = 1.0;
  int columns_ = 0;
  int rows_ = 0;
  // The items of cell (c, r) are cellItems_[cellStart_[r * columns_ + c] ...]; items too big
  // or too far out for the grid are in every answer.
  std::vector<std::size_t> cellStart_;
  std::vector<std::size_t> cellItems_;
  std::vector<std::size_t> everywhere_;
  // Scratch of Build.
  std::vector<int> spans_;
  std::vector<std::size_t> fill_;
};

}  // namespace pellora
