#pragma once

#include <optional>
#include <vector>

#include "board/ball_board.h"
#include "board/ball_path.h"
#include "board/ball_state.h"
#include "board/tile.h"
#include "platform/core/direction.h"
#include "platform/core/quaternion.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"

namespace pellora {

// A ball of the board. It rests on a segment end until a swipe or a strike sets it rolling; it
// then walks its segment one point per physics step and searches for the next at each end.
class Ball : public Component {
 public:
  static constexpr float Speed = 2.0f;

  void Init(BallBoard& manager);

  BallState State() const { return mState; }
  void SetState(BallState state);

  void SetToMove();
  void SlipAway(Direction direction);
  // Hands the ball to the physics engine: it falls into the hole it has entered.
  void SetToDropIn();
  // Where the ball went into its hole, while it is still falling there (its record is written
  // once it lies still); empty otherwise, also when its fall was cut short by a board put back.
  std::optional<Vector3> FallingFrom() const { return mState == BallState::DropIn ? fallingFrom_ : std::nullopt; }
  // Dropping into a hole or lying in one: such a ball takes no part in a strike.
  bool InHole() const { return data.hasIntoHole || mState == BallState::DropIn; }
  // The ball the player swipes: its Player component marks it as it is created.
  bool CarriesPlayer() const { return carriesPlayer_; }
  void SetCarriesPlayer(bool value) { carriesPlayer_ = value; }
  void StateUpdate();

  // Chooses the segment to travel next: with a direction, for a swipe or a strike; without, at
  // the end of a segment. False leaves the ball at rest.
  bool TryFindPath(std::optional<Direction> dir);
  void ResetNearByPaths();

  void OnFixedStep() override { StateUpdate(); }
  void OnContact(GameObject& other) override;

  BallState mState = BallState::Idle;
  Direction moveDir = Direction::Up;
  std::vector<Ref<Tile>> tiles;
  // Segments belong to their tiles, which live in the same level instance as the ball.
  BallPath* curPath = nullptr;
  bool inverseMove = false;
  int movePointIndex = 0;
  int curPathPointsCount = 0;
  std::vector<BallPath*> nearByPaths;
  Vector3 pointToSlowDown;
  BallData data;
  float anglePerDisDelta = 0.0f;
  float diameter = 0.0f;
  // The level manager, which outlives every level: the game manager owns it for the whole scene.
  BallBoard* levelManager = nullptr;
  Vector3 slipPos;

 private:
  Routine SetPosRoutine();
  Routine SetAsCurBall();
  void RollModel(Vector3 travel);
  GameObject* Model() const;

  AngleTurn roll_{0.0f};
  std::optional<Vector3> fallingFrom_;
  bool carriesPlayer_ = false;
};

}  // namespace pellora
