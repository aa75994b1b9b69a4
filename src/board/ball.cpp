/*
 * Drives one ball through its states a fixed step at a time: walking a segment's points, easing to
 * rest after a strike, or drifting off the board. TryFindPath and SetToMove work as a pair: the
 * first picks curPath among the segment ends under the ball and must return true before the second
 * reads its points. At a segment's last point StateUpdate runs the pair again, so a roll goes on
 * until no segment leads on. A strike hands the direction of travel to the struck ball, which runs
 * the same pair or slips away.
 */
#include "board/ball.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "board/const.h"
#include "feedback/audio_manager.h"
#include "feedback/vibrate_manager.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {
// Travel turned +90 degrees about the vertical: rolling about it carries the top forwards.
const Quaternion TravelToRollAxis = Quaternion::AngleAxis(90.0f, {0, 1, 0});
}  // namespace

void Ball::Init(BallBoard& manager) {
  SetState(BallState::Idle);
  tiles = manager.GetTiles();
  const GameObject* model = Model();
  diameter = model ? model->transform().LocalScale().x : 0.0f;
  levelManager = &manager;
}

GameObject* Ball::Model() const {
  const auto& children = gameObject().Children();
  return children.empty() ? nullptr : children.front().get();
}

// Idle records the present place in data.curPos, so a ball being put somewhere must have its
// position set before this call.
void Ball::SetState(BallState state) {
  mState = state;
  if (state == BallState::DropIn) StartRoutine(SetPosRoutine());
  if (state == BallState::Idle) data.curPos = transform().Position();
}

void Ball::SetToMove() {
  // The turn per point is the step's share of the circumference: with a diameter of 0.5 and points
  // 0.05 apart, 0.05 / 1.571 * 360 is about 11.5 degrees.
  anglePerDisDelta = curPath->disDelta / (diameter * std::numbers::pi_v<float>)*360.0f;
  const std::vector<Vector3>& points = curPath->points;
  curPathPointsCount = static_cast<int>(points.size());
  Log& log = engine().GetLog();
  log.Write(std::to_string(curPathPointsCount));
  if (!points.empty()) log.Write(ToString(points.front()));
  const Vector3 position = transform().Position();
  int standing = -1;
  for (int i = 0; i < curPathPointsCount; ++i) {
    if (points[static_cast<std::size_t>(i)] == position) {
      standing = i;
      break;
    }
  }
  movePointIndex = 0;
  // Points are walked forwards only when the ball stands on the first one; any other result, no
  // match included, walks them from the back.
  inverseMove = standing != 0;
  mState = BallState::Move;
}

void Ball::StateUpdate() {
  // Most balls rest at any step: the step's length is asked for only by those that ease.
  switch (mState) {
    case BallState::SlipAway: {
      const float dt = engine().Time().FixedDeltaTime();
      transform().SetLocalPosition(Vector3::Lerp(transform().LocalPosition(), slipPos, dt / 5.0f));
      break;
    }
    case BallState::SlowDown: {
      const float dt = engine().Time().FixedDeltaTime();
      transform().SetLocalPosition(Vector3::Lerp(transform().LocalPosition(), pointToSlowDown, 4.0f * dt));
      // The easing covers a share of what is left (8% at a step of 0.02 s) and so never quite
      // arrives; within 0.01 the ball is snapped into place, before Idle records the position.
      if (Vector3::Distance(transform().Position(), pointToSlowDown) < 0.01f) {
        transform().SetPosition(pointToSlowDown);
        SetState(BallState::Idle);
      }
      break;
    }
    case BallState::Move: {
      // Counted up before use, as the ball already stands on point 0. With five points it visits 1
      // to 4, or 3 down to 0 in reverse, and searches again on the last.
      const int i = ++movePointIndex;
      const int n = curPathPointsCount;
      const std::vector<Vector3>& points = curPath->points;
      const auto at = [&](int index) { return points[static_cast<std::size_t>(index)]; };
      transform().SetLocalPosition(inverseMove ? at(n - 1 - i) : at(i));
      if (i < n - 1) {
        RollModel(inverseMove ? at(n - 2 - i) - at(n - 1 - i) : at(i + 1) - at(i));
      } else if (TryFindPath(std::nullopt)) {
        SetToMove();
      }
      break;
    }
    case BallState::Idle:
    case BallState::WrongInput:
    case BallState::DropIn:
      break;
  }
}

void Ball::RollModel(Vector3 travel) {
  GameObject* model = Model();
  // Only what is drawn turns.
  if (model == nullptr || !engine().FramesShown()) return;
  // The same angle every step of a segment: its sine and cosine are worked out once.
  if (std::bit_cast<std::uint32_t>(roll_.Degrees()) != std::bit_cast<std::uint32_t>(anglePerDisDelta)) {
    roll_ = AngleTurn(anglePerDisDelta);
  }
  const Quaternion roll = roll_.About(TravelToRollAxis * travel);
  // Multiplied from the left, the roll turns about an axis fixed in the ball's space, not one that
  // has already spun with the model.
  model->transform().SetLocalRotation(roll * model->transform().LocalRotation());
}

void Ball::OnContact(GameObject& otherObject) {
  if (!otherObject.CompareTag("Ball")) return;
  Ball* other = otherObject.GetComponent<Ball>();
  // Only the ball in play acts on a contact, so the struck ball does not answer the same strike.
  if (other == nullptr || levelManager == nullptr) return;
  // A ball that has dropped in may still be the ball in play for a few steps after the next
  // swipe; it strikes nothing, and nothing strikes it.
  if (levelManager->CurBall() != this || InHole() || other->InHole()) return;
  // A current ball that has lost its segment (it is slipping away) has nowhere to ease to.
  if (curPath == nullptr) return;

  mState = BallState::SlowDown;
  // Copied before the struck ball searches: its search rewrites this segment's far end.
  pointToSlowDown = curPath->pointOtherSide;
  AudioManager::PlayAudio("BallHit");
  VibrateManager::VibrateMedium();

  if (other->TryFindPath(moveDir)) {
    other->SetToMove();
  } else {
    other->SlipAway(moveDir);
  }
}

void Ball::SlipAway(Direction direction) {
  slipPos = transform().Position() + Const::BoardVector(direction) * 2.0f;
  // Set before the event is raised, so that its listeners already find the ball slipping.
  mState = BallState::SlipAway;
  if (levelManager != nullptr) levelManager->OnBallSlippedAway.Raise(*this);
}

void Ball::SetToDropIn() {
  if (auto* body = gameObject().GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  // Written directly, because SetState would start SetPosRoutine a second time.
  mState = BallState::DropIn;
  fallingFrom_ = transform().Position();
  StartRoutine(SetPosRoutine());
}

bool Ball::TryFindPath(std::optional<Direction> dir) {
  if (mState == BallState::WrongInput || mState == BallState::DropIn) {
    SetState(BallState::Idle);
    return false;
  }
  // The search accepts only segment ends within 0.01 of the ball, so one still easing is first put
  // on its end.
  if (mState == BallState::SlowDown) transform().SetPosition(pointToSlowDown);
  if (dir) {
    if (mState == BallState::Move) return false;
    // Started before the search, so a ball that finds no path still becomes the ball in play.
    StartRoutine(SetAsCurBall());
    moveDir = *dir;
  }
  ResetNearByPaths();

  // Straight segments are tried first: where a straight and a turn both lead the ball's way, it
  // goes straight on.
  for (BallPath* path : nearByPaths) {
    if (path->dirRelative == moveDir && path->type == PathType::Straight) {
      curPath = path;
      return true;
    }
  }
  for (BallPath* path : nearByPaths) {
    if (path->dirRelative == moveDir && path->type == PathType::Turn) {
      curPath = path;
      // A turn is entered along dirRelative and left along the other axis. Entered going Right at
      // (0, 0, 0) with its far end at (0.5, 0, 0.5), it has the greater z there, so moveDir
      // becomes Up.
      const Vector3 position = transform().Position();
      if (moveDir == Direction::Left || moveDir == Direction::Right) {
        moveDir = path->pointOtherSide.z > position.z ? Direction::Up : Direction::Down;
      } else {
        moveDir = path->pointOtherSide.x > position.x ? Direction::Right : Direction::Left;
      }
      return true;
    }
  }
  // ResetNearByPaths leaves curPath on the last segment it matched; OnContact relies on null here
  // to know there is nowhere to ease to.
  curPath = nullptr;
  engine().GetLog().Write(">>>>> Can Not Find Path,Stop");
  SetState(BallState::Idle);
  return false;
}

// Rebuilds the list of segments with an end under the ball, and writes into each its far end and
// the direction leading there as seen from this ball. Those fields live in the tile's segment, so
// another ball's search can overwrite them.
void Ball::ResetNearByPaths() {
  nearByPaths.clear();
  tiles = levelManager->GetTiles();
  const Vector3 b = transform().Position();
  for (const Ref<Tile>& tile : tiles) {
    if (!tile || Vector3::Distance(tile->transform().Position(), b) > 1.0f) continue;
    for (BallPath& path : tile->paths) {
      for (int k = 0; k < 2; ++k) {
        if (!(Vector3::Distance(b, path.checkPoints[static_cast<std::size_t>(k)]) < 0.01f)) continue;
        curPath = &path;
        if (std::find(nearByPaths.begin(), nearByPaths.end(), &path) != nearByPaths.end()) continue;
        nearByPaths.push_back(&path);
        const Vector3 o = path.checkPoints[static_cast<std::size_t>(1 - k)];
        path.pointOtherSide = o;
        if (path.type == PathType::Turn) {
          const float az = std::fabs(b.z);
          // A ball on a whole z leaves along x, otherwise along z: 2.0 gives 0, 2.5 gives 0.5. The
          // added 0.1 keeps 1.9999 counting as 2 rather than as 1 and a large remainder.
          if (az - std::trunc(az + 0.1f) < 0.01f) {
            path.dirRelative = o.x > b.x ? Direction::Right : Direction::Left;
          } else {
            path.dirRelative = o.z > b.z ? Direction::Up : Direction::Down;
          }
        } else if (path.type == PathType::Straight) {
          if (std::fabs(o.z - b.z) < 0.01f) {
            path.dirRelative = o.x > b.x ? Direction::Right : Direction::Left;
          } else if (std::fabs(o.x - b.x) < 0.01f) {
            path.dirRelative = o.z > b.z ? Direction::Up : Direction::Down;
          }
        }
      }
    }
  }
  Log& log = engine().GetLog();
  log.Write(gameObject().Name() + ":" + std::to_string(nearByPaths.size()));
  for (const BallPath* path : nearByPaths) log.Write(std::string(NameOf(path->type)) + ":" + NameOf(path->dirRelative));
}

Routine Ball::SetPosRoutine() {
  co_await Wait(0.5f);
  data.curPos = transform().Position();
  fallingFrom_.reset();
}

Routine Ball::SetAsCurBall() {
  // For these three steps the previous ball stays in play, and OnContact ignores contacts reported
  // to this one unless it was already current.
  co_await Wait(3.0f * engine().Time().FixedDeltaTime());
  if (levelManager != nullptr) levelManager->SetCurBall(this);
}

}  // namespace pellora
