/*
 * Gathers what one frame draws from the engine's scenes: the camera's matrices first, then a walk
 * down each root's tree that sorts meshes into opaque and see-through lists. The walk hands each
 * child its parent's world matrix, so placements build up on the way down. Without a camera the
 * frame comes back with hasCamera false and no items.
 */
#include "platform/render/frame_view.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {

// The board sits a few units below the camera; these leave room for far larger scenes.
constexpr float NearPlane = 0.01f;
constexpr float FarPlane = 1000.0f;

void Collect(const GameObject& object, const Matrix4& parent, const Matrix4& view, FrameView& frame) {
  // Returning here skips the whole subtree, so the children of an inactive or doomed object are
  // left out whatever their own state.
  if (!object.ActiveSelf() || object.MarkedForDestroy()) return;
  const Transform& t = object.transform();
  const Matrix4 world = parent * Matrix4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
  const auto* filter = object.GetComponent<MeshFilter>();
  const auto* renderer = object.GetComponent<MeshRenderer>();
  if (filter != nullptr && renderer != nullptr && filter->mesh && renderer->sharedMaterial) {
    // Depth is the camera-space z of the object's origin, not of the mesh's nearest point.
    DrawItem item{filter->mesh, renderer->sharedMaterial, world, view.TransformPoint(world.TransformPoint({})).z};
    (renderer->sharedMaterial->shader == UnlitShader ? frame.transparent : frame.opaque).push_back(std::move(item));
  }
  for (const auto& child : object.Children()) Collect(*child, world, view, frame);
}

}  // namespace

FrameView BuildFrameView(Engine& engine) {
  FrameView frame;
  const Camera* camera = nullptr;
  if (const GameObject* tagged = engine.FindWithTag("MainCamera")) camera = tagged->GetComponent<Camera>();
  // Also reached when the tagged object carries no Camera.
  if (camera == nullptr) camera = engine.FindObjectOfType<Camera>();
  if (camera == nullptr) return frame;

  const ScreenBox column = GameColumn(engine.GetScreen());
  const float halfHeight = camera->orthographicSize;
  const float halfWidth = halfHeight * column.Width() / column.Height();
  const Transform& eye = camera->transform();
  const Matrix4 view = Matrix4::View(eye.Position(), eye.Rotation());
  frame.hasCamera = true;
  frame.viewProjection = Matrix4::Orthographic(halfWidth, halfHeight, NearPlane, FarPlane) * view;
  // The camera looks along its own +Z, so the way back to it is -Z; in an orthographic view this
  // is the same for every point.
  frame.towardEye = eye.Rotation() * Vector3{0.0f, 0.0f, -1.0f};
  frame.background = camera->backgroundColor;

  for (const Scene* scene : engine.Scenes().AllScenes()) {
    for (const auto& root : scene->Roots()) Collect(*root, Matrix4::Identity(), view, frame);
  }
  // Blending needs the farther items laid down first. A stable sort keeps items of equal depth in
  // scene order, so they do not swap from frame to frame.
  std::stable_sort(frame.transparent.begin(), frame.transparent.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  return frame;
}

}  // namespace pellora
