#pragma once

#include <optional>
#include <vector>

#include "board/loss_look.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"

namespace pellora {

class Ball;
class GameObject;
class Hole;
class Tile;

// How a ball is drawn over the place the rules give it: it sinks into the middle of the hole
// it drops into, rolls over the brink and falls when it slips off the board, and slides back to
// where undo puts it. Only what is
// drawn moves (the model, the ball's first child, and the marks that follow the ball); the ball
// itself stays exactly where the rules put it.
class BallMotionLook {
 public:
  // What a frame of the look reads of the level.
  struct Board {
    const std::vector<Hole*>& holes;
    const std::vector<Tile*>& tiles;
    bool reducedMotion = false;
  };

  static constexpr float SinkSeconds = 0.28f;
  static constexpr float SlideSeconds = 0.2f;
  static constexpr float SlipSpeed = 2.6f;
  static constexpr float FallSeconds = 0.5f;
  // What is left of a fallen ball's size where it lies off the board.
  static constexpr float FallenScale = 0.55f;

  // `marks` follow the ball on the board but not into a hole or over the brink.
  BallMotionLook(Ball& ball, std::vector<GameObject*> marks);

  // Drawn from `drawn` (the world), gliding to the ball's place: undo put it back there.
  void SlideFrom(Vector3 drawn, bool reducedMotion);
  void Update(float dt, const Board& board);

  // Where the ball is seen, in the world.
  Vector3 Drawn() const;
  // Whether its marks show: not once it has sunk into a hole or gone over the brink.
  bool MarksShow() const;
  // Where it lies once it has fallen off the board: above a lost board's veil, small, as seen
  // far down.
  std::optional<Vector3> FellAt() const { return fellAt_; }

 private:
  enum class Phase { OnBoard, Sinking, Slipping, Falling, Fallen };

  void Begin(Phase phase, const Board& board);
  // The drawn place for this frame, in the world, and the model's scale as a share of its own.
  Vector3 Place(const Board& board, float& scale) const;
  void Apply(Vector3 place, float scale);
  static bool OverATile(Vector3 p, const std::vector<Tile*>& tiles);

  Ref<Ball> ball_;
  std::vector<Ref<GameObject>> marks_;
  std::vector<Vector3> markRest_;
  Vector3 modelScale_;
  Phase phase_ = Phase::OnBoard;
  float phaseTime_ = 0.0f;
  // Sinking: from where, into which hole's middle. Slipping: from where, which way.
  Vector3 from_;
  Vector3 target_;
  Vector3 way_;
  std::optional<Vector3> fellAt_;
  Vector3 slideOffset_;
  float slideLeft_ = 0.0f;
  // Whether the last frame left the drawn parts off their rest, so they need putting back.
  bool moved_ = false;
};

}  // namespace pellora
