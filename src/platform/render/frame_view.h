#pragma once

#include <memory>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/material.h"
#include "platform/render/matrix4.h"
#include "platform/render/mesh.h"

namespace pellora {

class Engine;

// One mesh to draw, where the scene puts it.
struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  Matrix4 model;
  // Distance in front of the camera, for the order of see-through items.
  float depth = 0.0f;
};

// What the 3D pass draws this frame, the same for every backend.
struct FrameView {
  bool hasCamera = false;
  Matrix4 viewProjection;
  // From the scene towards the eye, in world space.
  Vector3 towardEye{0.0f, 1.0f, 0.0f};
  Color background;
  // Opaque items in scene order, then see-through ones from the farthest to the nearest.
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
};

// Shaders a material may name. "Unlit" is drawn see-through, after everything opaque.
inline constexpr const char* LitShader = "Lit";
inline constexpr const char* UnlitShader = "Unlit";

// The camera tagged "MainCamera" (else the first camera found) and every active object that
// has both a MeshFilter with a mesh and a MeshRenderer with a material.
FrameView BuildFrameView(Engine& engine);

}  // namespace pellora
