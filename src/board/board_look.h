#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/ball_motion_look.h"
#include "board/ball_state.h"
#include "board/board_meshes.h"
#include "board/loss_look.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace pellora {

class Ball;
class Engine;
class GameObject;
class Hole;
class Tile;

// The board as the player sees it, on the "TilesBg" object: gives every tile its rounded
// top with the bands of its own tracks, every hole a dark cup, every ball a soft shadow
// (and the player's ball a ring), and makes TilesBg a plate under the whole board. Pieces are
// dressed just before the frame they appear in is drawn, whatever made them: a hook, a routine
// or an ad's callback, so no frame shows a piece without its look. Then it moves what is drawn
// of the balls (BallMotionLook), flashes where two meet, and shows a loss (LossLook).
class BoardLook : public Component {
 public:
  static constexpr float HoleRadius = 0.28f;

  void OnStart() override;
  // Undo is about to put the board back: once back, the balls glide there from where they are
  // seen now.
  static void BeforeUndo(Engine& engine);

 private:
  void BeforeDraw();
  void Dress();
  void DressTile(Tile& tile, const std::vector<Tile*>& tiles, const std::vector<Hole*>& holes);
  // What a track's end at `end` (in the world) meets among the level's tiles.
  static TrackEnd EndAt(const Tile& tile, Vector3 end, const std::vector<Tile*>& tiles);
  void DressHole(Hole& hole);
  void DressBall(Ball& ball);
  void Animate();
  // A ball that was rolling now eases to a stop: it has struck the ball nearest to it, and a
  // ring flashes out from where they met.
  void StrikeSeen(const Ball& striker);
  void ShowFlash(float dt);
  // Where the board shows what lost the level; empty while it is not lost.
  std::vector<LossLook::Cause> LossCauses(const std::vector<Hole*>& holes) const;
  // A ball in a hole has the cup for its shadow.
  void ShowBallMarks();
  // Whether `found` holds the very pieces of `dressed`, which it becomes.
  template <typename T>
  static bool SamePieces(std::vector<Ref<T>>& dressed, const std::vector<T*>& found);
  void FitBackdrop(const std::vector<Tile*>& tiles);

  struct BallMarks {
    Ref<Ball> ball;
    Ref<GameObject> shadow;
    Ref<GameObject> ring;
    BallMotionLook motion;
    BallState lastState = BallState::Idle;
  };

  Subscription beforeDraw_;
  std::uint64_t dressedVersion_ = 0;
  std::vector<BallMarks> marks_;
  std::vector<Ref<Tile>> dressedTiles_;
  std::vector<Ref<Hole>> dressedHoles_;
  std::vector<Ref<Ball>> dressedBalls_;
  TileShape shape_;
  std::shared_ptr<Material> tileMaterial_;
  std::shared_ptr<Material> trackMaterial_;
  std::shared_ptr<Material> holeMaterial_;
  std::shared_ptr<Material> shadowMaterial_;
  std::shared_ptr<Material> ringMaterial_;
  std::shared_ptr<Material> backdropMaterial_;
  std::shared_ptr<Material> flashMaterial_;
  std::shared_ptr<const Mesh> plainTile_;
  std::shared_ptr<const Mesh> holeCup_;
  std::shared_ptr<const Mesh> disc_;
  std::optional<LossLook> loss_;
  // Where the balls were seen as undo began, in the order they are found.
  std::vector<Vector3> undoDrawn_;
  Ref<GameObject> flash_;
  float flashLeft_ = 0.0f;
  // The board's extent the backdrop was last made for.
  float backdropWidth_ = 0.0f;
  float backdropDepth_ = 0.0f;
};

}  // namespace pellora
