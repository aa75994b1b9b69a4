#include "platform/render/camera.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Screen& screen = engine().GetScreen();
  const Vector3 view = transform().Rotation().Inverse() * (world - transform().Position());
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height);
  return {(view.x / halfWidth + 1.0f) * 0.5f * static_cast<float>(screen.width),
          (view.y / halfHeight + 1.0f) * 0.5f * static_cast<float>(screen.height), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  const Screen& screen = engine().GetScreen();
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const Vector3 view{(screenPoint.x / static_cast<float>(screen.width) * 2.0f - 1.0f) * halfWidth,
                     (screenPoint.y / static_cast<float>(screen.height) * 2.0f - 1.0f) * halfHeight, screenPoint.z};
  return transform().Rotation() * view + transform().Position();
}

}  // namespace pellora
