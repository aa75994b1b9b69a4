#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

namespace pellora {

class MeshFilter;

// The triangles of a mesh, solid from both sides. Only spheres collide with it.
class MeshCollider : public Collider {
 public:
  // Null: the mesh of the object's MeshFilter, looked up at every step.
  std::shared_ptr<const Mesh> mesh;

  std::shared_ptr<const Mesh> ShapeMesh() const;
  WorldShape BuildWorldShape() const override;
  // The mesh it would collide with now, the MeshFilter's when `mesh` is null.
  ShapeInputs Inputs() const override;

 private:
  using Pose = std::array<Vector3, 4>;
  const MeshFilter* Filter() const;
  void Rebuild(const Mesh& source, const Pose& pose, bool report) const;

  // Components are only ever added to an object, so the filter found stays right until the
  // object has more of them.
  mutable const MeshFilter* filter_ = nullptr;
  mutable std::size_t componentsSearched_ = 0;
  // The world triangles of the last build, reused while neither the mesh nor the pose changes:
  // most meshes never move. Holding the mesh keeps its address from being reused by another.
  mutable std::shared_ptr<const Mesh> builtMesh_;
  mutable Pose builtPose_{};
  mutable std::vector<Triangle> builtTriangles_;
  mutable Bounds builtBounds_;
  mutable std::vector<Vector3> vertices_;
};

}  // namespace pellora
