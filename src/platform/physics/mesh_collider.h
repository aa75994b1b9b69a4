#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

namespace pellora {

// The triangles of a mesh, solid from both sides. Only spheres collide with it.
class MeshCollider : public Collider {
 public:
  // Null: the mesh of the object's MeshFilter, looked up at every step.
  std::shared_ptr<const Mesh> mesh;

  std::shared_ptr<const Mesh> ShapeMesh() const;
  WorldShape BuildWorldShape(ShapePool& pool) const override;

 private:
  using Pose = std::array<Vector3, 4>;
  void Rebuild(const Mesh& source, const Pose& pose, bool report, ShapePool& pool) const;

  // The world triangles of the last step, reused while neither the mesh nor the pose changes:
  // most meshes never move. Holding the mesh keeps its address from being reused by another.
  mutable std::shared_ptr<const Mesh> builtMesh_;
  mutable Pose builtPose_{};
  mutable std::vector<Triangle> builtTriangles_;
  mutable Bounds builtBounds_;
};

}  // namespace pellora
