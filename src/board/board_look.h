#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/board_meshes.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace pellora {

class Ball;
class GameObject;
class Hole;
class Tile;

// The board as the player sees it, on the "TilesBg" object: gives every tile its rounded
// top with the grooves of its own segments, every hole a dark cup, every ball a soft shadow
// (and the player's ball a ring), and makes TilesBg a plate under the whole board. Pieces are
// dressed just before the frame they appear in is drawn, whatever made them: a hook, a routine
// or an ad's callback, so no frame shows a piece without its look.
class BoardLook : public Component {
 public:
  static constexpr float HoleRadius = 0.3f;

  void OnStart() override;

 private:
  void BeforeDraw();
  void Dress();
  void DressTile(Tile& tile, const std::vector<Hole*>& holes);
  void DressHole(Hole& hole);
  void DressBall(Ball& ball);
  // A ball in a hole has the cup for its shadow. True when a mark was shown or hidden.
  bool ShowBallMarks();
  // Whether `found` holds the very pieces of `dressed`, which it becomes.
  template <typename T>
  static bool SamePieces(std::vector<Ref<T>>& dressed, const std::vector<T*>& found);
  void FitBackdrop(const std::vector<Tile*>& tiles);
  GameObject& AddLook(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<Material> material);

  struct BallMarks {
    Ref<Ball> ball;
    Ref<GameObject> shadow;
    Ref<GameObject> ring;
  };

  Subscription beforeDraw_;
  std::uint64_t dressedVersion_ = 0;
  std::vector<BallMarks> marks_;
  std::vector<Ref<Tile>> dressedTiles_;
  std::vector<Ref<Hole>> dressedHoles_;
  std::vector<Ref<Ball>> dressedBalls_;
  TileShape shape_;
  std::shared_ptr<Material> tileMaterial_;
  std::shared_ptr<Material> grooveMaterial_;
  std::shared_ptr<Material> holeMaterial_;
  std::shared_ptr<Material> shadowMaterial_;
  std::shared_ptr<Material> ringMaterial_;
  std::shared_ptr<Material> backdropMaterial_;
  std::shared_ptr<const Mesh> plainTile_;
  std::shared_ptr<const Mesh> holeCup_;
  std::shared_ptr<const Mesh> disc_;
  // The board's extent the backdrop was last made for.
  float backdropWidth_ = 0.0f;
  float backdropDepth_ = 0.0f;
};

}  // namespace pellora
