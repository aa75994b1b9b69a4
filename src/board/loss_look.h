#pragma once

#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace pellora {

class GameObject;

// A lost board as the player sees it: once the loss has played out (the ball has gone over the
// brink, or the player's ball has sunk), the board darkens under a veil while what went wrong
// stays bright above it, ringed: the spot where the ball fell, or every hole left empty. The
// failure card then comes over it.
class LossLook {
 public:
  // From the moment the loss shows until the veil starts to fall, and how long it takes.
  static constexpr float VeilDelay = 0.55f;
  static constexpr float VeilSeconds = 0.35f;

  // Pieces are made as children of `board` (the backdrop), which must outlive this look.
  explicit LossLook(GameObject& board);

  // The height the veil lies at: what is drawn above it stays bright.
  static constexpr float VeilHeight = 0.6f;

  // What lost the level: where it lies in the world, and the width of the ring around it.
  struct Cause {
    Vector3 at;
    float ringSize = 0.0f;
  };

  // `causes` is empty while the board is not lost.
  void Update(float dt, const std::vector<Cause>& causes);

 private:
  void Clear();

  Ref<GameObject> board_;
  Ref<GameObject> veil_;
  std::vector<Ref<GameObject>> rings_;
  std::shared_ptr<Material> veilMaterial_;
  std::shared_ptr<Material> ringMaterial_;
  std::shared_ptr<const Mesh> disc_;
  float shownFor_ = 0.0f;
  bool lost_ = false;
};

}  // namespace pellora
