/*
 * Converts points between world space and screen pixels for an orthographic view, each method
 * reversing the other. Both go through camera space, where x and y between minus and plus the half
 * extents span the game's column and z passes through unscaled.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const ScreenBox column = GameColumn(engine().GetScreen());
  const Vector3 view = transform().Rotation().Inverse() * (world - transform().Position());
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * column.Width() / column.Height();
  // With a column from x 100 to 500 and halfWidth 5, view.x = 2.5 gives (0.5 + 1) * 0.5 * 400 +
  // 100 = 400.
  return {column.xMin + (view.x / halfWidth + 1.0f) * 0.5f * column.Width(),
          column.yMin + (view.y / halfHeight + 1.0f) * 0.5f * column.Height(), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  const ScreenBox column = GameColumn(engine().GetScreen());
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * column.Width() / column.Height();
  const Vector3 view{((screenPoint.x - column.xMin) / column.Width() * 2.0f - 1.0f) * halfWidth,
                     ((screenPoint.y - column.yMin) / column.Height() * 2.0f - 1.0f) * halfHeight, screenPoint.z};
  return transform().Rotation() * view + transform().Position();
}

}  // namespace pellora
