/*
 * Works out each frame where a ball's model and marks are drawn, apart from where the ball itself
 * is. Update first lets the ball's state choose the phase, then advances the phase clock, moves a
 * slip on to a fall and a fall on to its end, and rolls the model. Place turns phase and time into
 * a position and scale, any remaining undo slide is added, and Apply writes the result as an
 * offset from the ball. Begin starts a phase from the place last drawn, so the picture does not
 * jump between them.
 */
#include "board/ball_motion_look.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "board/ball.h"
#include "board/hole.h"
#include "board/tile.h"
#include "feedback/shake.h"
#include "platform/core/quaternion.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

constexpr float Gravity = 9.8f;
// A sunk ball looks a little smaller, down in the dark of its hole.
constexpr float SunkScale = 0.88f;
// How far past the last tile the centre goes before the ball tips over, as a share of its
// radius; and how far it rolls over tiles with no track before it drops anyway.
constexpr float TipShare = 0.35f;
constexpr float LongestRoll = 1.6f;
// How much of its speed a ball keeps going forward as it falls.
constexpr float FallForwardShare = 0.35f;

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Starts and ends with no speed: 0.25 gives 0.156, 0.5 gives 0.5, and times past the end stay at
  // 1.
  return t * t * (3.0f - 2.0f * t);
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

GameObject* ModelOf(const Ball& ball) {
  const auto& children = ball.gameObject().Children();
  return children.empty() ? nullptr : children.front().get();
}

}  // namespace

BallMotionLook::BallMotionLook(Ball& ball, std::vector<GameObject*> marks) : ball_(&ball) {
  for (GameObject* mark : marks) {
    marks_.emplace_back(mark);
    // Kept in step with marks_ by index, which Apply relies on; the marks passed in must not be
    // null.
    markRest_.push_back(mark->transform().LocalPosition());
  }
  if (const GameObject* model = ModelOf(ball)) modelScale_ = model->transform().LocalScale();
}

void BallMotionLook::SlideFrom(Vector3 drawn, bool reducedMotion) {
  const Ball* ball = ball_.Get();
  if (ball == nullptr || reducedMotion) return;
  // Measured against the ball's present place, so the ball must already have been put back when
  // this is called.
  slideOffset_ = drawn - ball->transform().Position();
  slideLeft_ = slideOffset_.SqrMagnitude() > 1e-6f ? SlideSeconds : 0.0f;
}

bool BallMotionLook::MarksShow() const {
  const Ball* ball = ball_.Get();
  return ball != nullptr && !ball->data.hasIntoHole && phase_ != Phase::Falling && phase_ != Phase::Fallen;
}

Vector3 BallMotionLook::Drawn() const {
  const Ball* ball = ball_.Get();
  if (ball == nullptr) return {};
  const GameObject* model = ModelOf(*ball);
  return ball->transform().Position() + (model ? model->transform().LocalPosition() : Vector3{});
}

bool BallMotionLook::OverATile(Vector3 p, const std::vector<Tile*>& tiles) {
  return std::any_of(tiles.begin(), tiles.end(), [p](const Tile* tile) {
    const Vector3 d = p - tile->transform().Position();
    return std::abs(d.x) <= 0.5f && std::abs(d.z) <= 0.5f;
  });
}

void BallMotionLook::Begin(Phase phase, const Board& board) {
  const Ball* ball = ball_.Get();
  phase_ = phase;
  phaseTime_ = 0.0f;
  from_ = Drawn();
  if (phase == Phase::Sinking) {
    // Into the middle of the hole it fell in, whatever place the physics gives it there.
    float nearest = std::numeric_limits<float>::max();
    const float radius = 0.5f * modelScale_.x;
    for (const Hole* hole : board.holes) {
      const Vector3 centre = hole->transform().Position();
      const float distance = (Flat(centre) - Flat(from_)).Magnitude();
      if (distance >= nearest) continue;
      nearest = distance;
      // The depth is a full diameter and 0.03 more below zero: a model scale of 0.4 gives a radius
      // of 0.2 and a height of -0.43.
      target_ = Vector3{centre.x, -2.0f * radius - 0.03f, centre.z};
    }
    if (board.holes.empty()) target_ = from_;
  } else if (phase == Phase::Slipping) {
    way_ = Flat(ball->slipPos - ball->transform().Position()).Normalized();
  }
}

void BallMotionLook::Update(float dt, const Board& board) {
  const Ball* ball = ball_.Get();
  if (ball == nullptr) return;
  if (ball->data.hasIntoHole) {
    if (phase_ != Phase::Sinking) Begin(Phase::Sinking, board);
  } else if (ball->State() == BallState::SlipAway) {
    // Falling and Fallen are left alone, since the ball's state stays SlipAway throughout and
    // would otherwise restart the slip every frame.
    if (phase_ == Phase::OnBoard || phase_ == Phase::Sinking) Begin(Phase::Slipping, board);
  } else if (phase_ != Phase::OnBoard) {
    phase_ = Phase::OnBoard;
    fellAt_.reset();
  }
  const float before = phaseTime_;
  phaseTime_ += dt;
  slideLeft_ = std::max(slideLeft_ - dt, 0.0f);

  if (phase_ == Phase::Slipping) {
    const Vector3 at = from_ + way_ * (SlipSpeed * phaseTime_);
    const float radius = 0.5f * modelScale_.x;
    // Tests a point slightly behind the centre: with a radius of 0.2 the ball tips once its centre
    // is 0.07 past the tile's edge. Over tiles all the way, it tips after 1.6 / 2.6, about 0.62 s.
    if (!OverATile(at - way_ * (TipShare * radius), board.tiles) || SlipSpeed * phaseTime_ > LongestRoll) {
      Begin(Phase::Falling, board);
      // Begin took the place drawn last frame; the fall has to start from this frame's.
      from_ = at;
    }
  }
  if (phase_ == Phase::Falling && phaseTime_ >= FallSeconds) {
    // Worked out before Begin, which overwrites from_. The fall carries the ball 0.35 * 2.6 * 0.5
    // = 0.455 forward.
    const Vector3 landed = from_ + way_ * (FallForwardShare * SlipSpeed * FallSeconds);
    Begin(Phase::Fallen, board);
    // Place reads fellAt_ unchecked in the Fallen phase, so it must be set in the same step as the
    // phase.
    fellAt_ = Vector3{landed.x, LossLook::VeilHeight + 0.05f, landed.z};
  }
  // A ball leaving the board rolls as it goes.
  if (GameObject* model = ModelOf(*ball); model && (phase_ == Phase::Slipping || phase_ == Phase::Falling)) {
    const float speed = phase_ == Phase::Slipping ? SlipSpeed : FallForwardShare * SlipSpeed;
    // When a fall has just begun, the clock is back at 0 and behind `before`, so the frame's own
    // length is used instead of a negative one.
    const float travelled = speed * (phaseTime_ > before ? phaseTime_ - before : dt);
    const float degrees = travelled / (std::numbers::pi_v<float> * std::max(modelScale_.x, 1e-3f)) * 360.0f;
    const Vector3 axis = Quaternion::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f}) * way_;
    model->transform().SetLocalRotation(Quaternion::AngleAxis(degrees, axis) * model->transform().LocalRotation());
  }
  float scale = 1.0f;
  Vector3 place = Place(board, scale);
  if (slideLeft_ > 0.0f) {
    const float left = slideLeft_ / SlideSeconds;
    // Squared, so the glide slows as it arrives: at half time a quarter of the offset is left.
    place = place + slideOffset_ * (left * left);
  }
  Apply(place, scale);
}

// Writes scale only in the phases that change it, so the caller must pass in 1. Needs a live ball,
// which Update has checked.
Vector3 BallMotionLook::Place(const Board& board, float& scale) const {
  const Vector3 rule = ball_->transform().Position();
  switch (phase_) {
    case Phase::OnBoard:
      return rule;
    case Phase::Sinking: {
      const float t = board.reducedMotion ? 1.0f : Smooth(phaseTime_ / SinkSeconds);
      scale = 1.0f + (SunkScale - 1.0f) * t;
      return Vector3::Lerp(from_, target_, t);
    }
    case Phase::Slipping:
      return from_ + way_ * (SlipSpeed * phaseTime_);
    case Phase::Falling: {
      const float t = phaseTime_;
      const float gone = std::min(t / FallSeconds, 1.0f);
      // Smaller as it drops away from the eye.
      scale = 1.0f + (FallenScale - 1.0f) * gone * gone;
      return from_ + way_ * (FallForwardShare * SlipSpeed * t) + Vector3{0.0f, -0.5f * Gravity * t * t, 0.0f};
    }
    case Phase::Fallen:
      scale = FallenScale;
      return *fellAt_;
  }
  return rule;
}

void BallMotionLook::Apply(Vector3 place, float scale) {
  Ball* ball = ball_.Get();
  GameObject* model = ModelOf(*ball);
  if (model == nullptr) return;
  const Vector3 offset = place - ball->transform().Position();
  const bool atRest = offset.SqrMagnitude() < 1e-12f && scale == 1.0f;
  // A ball at rest is put back once and then left untouched, so that other code can move its
  // model.
  if (atRest && !moved_) return;
  // A refused swipe's head-shake moves the model on its own; it ends where it started.
  const Shake* shake = model->GetComponent<Shake>();
  if (shake == nullptr || !shake->Shaking()) model->transform().SetLocalPosition(atRest ? Vector3::Zero() : offset);
  model->transform().SetLocalScale(atRest ? modelScale_ : modelScale_ * scale);
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    // Marks follow sideways only and keep their own height.
    if (GameObject* mark = marks_[i].Get()) mark->transform().SetLocalPosition(markRest_[i] + Flat(offset));
  }
  // Stays set while a shake runs, because the model's position was not put back this frame; a
  // later one does it.
  moved_ = !atRest || (shake != nullptr && shake->Shaking());
}

}  // namespace pellora
