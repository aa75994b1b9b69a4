#include "board/tile.h"

#include "board/ball.h"
#include "platform/core/trig.h"
#include "platform/scene/game_object.h"

namespace pellora {

void Tile::CreatePoints(float playerSpeed) {
  rot = transform().Rotation();
  for (BallPath& path : paths) {
    path.points = {};
    switch (path.type) {
      case PathType::Turn:
        CreateTurnPoints(path, playerSpeed);
        break;
      case PathType::Straight:
        CreateStraightPoints(path, playerSpeed);
        break;
    }
  }
}

void Tile::CreateStraightPoints(BallPath& path, float playerSpeed) {
  const Vector3 a = path.checkPoints[0];
  const Vector3 b = path.checkPoints[1];
  const float distance = Vector3::Distance(b, a);
  // Ball::Speed is 2: the step is added to itself rather than multiplied, as the rolling
  // rate is computed from the very same float.
  static_assert(Ball::Speed == 2.0f);
  const float step = playerSpeed * TimeDelta;
  path.disDelta = step + step;
  const float n = distance / path.disDelta;
  // Every point is the tile's world position plus the rotated offset; the position is read once.
  const Vector3 origin = transform().Position();
  if (n > 0.0f) {
    const float t = 1.0f / n;
    for (int i = 0; static_cast<float>(i) < n; ++i)
      path.points.push_back(origin + rot * Vector3::Lerp(a, b, static_cast<float>(i) * t));
  }
  path.points.push_back(origin + rot * b);
}

void Tile::CreateTurnPoints(BallPath& path, float playerSpeed) {
  path.disDelta = playerSpeed * TimeDelta;
  const float n = 0.3926991f / path.disDelta;
  const Vector3 origin = transform().Position();
  if (n > 0.0f) {
    for (int i = 0; static_cast<float>(i) < n; ++i) {
      const float theta = ((90.0f / n) * static_cast<float>(i)) * 3.1415927f / 180.0f;
      const Vector3 q{0.5f - 0.5f * static_cast<float>(Cos(theta)), 0.0f, 0.5f * static_cast<float>(Sin(theta)) - 0.5f};
      path.points.push_back(origin + rot * q);
    }
  }
  path.points.push_back(origin + (rot * Vector3{1, 0, 0}) * 0.5f);
}

void Tile::ChangePoints() {
  const Vector3 origin = transform().Position();
  for (BallPath& path : paths) {
    for (Vector3& c : path.checkPoints) c = rot * c + origin;
  }
}

}  // namespace pellora
