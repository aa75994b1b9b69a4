/*
 * Turns a mesh's triangles into world space and keeps them until the mesh or the pose changes.
 * BuildWorldShape gets the mesh from ShapeMesh, samples the transform, and calls Rebuild only when
 * one of the two differs from the last build. The shape it returns points into builtTriangles_,
 * which PhysicsWorld copies before shifting anything. Inputs names the same mesh by address, so
 * that the world notices a swap.
 */
#include "platform/physics/mesh_collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/closest_point.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

const MeshFilter* MeshCollider::Filter() const {
  const std::size_t count = gameObject().Components().size();
  // A failed search is remembered too: an object without a MeshFilter is not searched again until
  // its component count changes.
  if (count != componentsSearched_) {
    filter_ = gameObject().GetComponent<MeshFilter>();
    componentsSearched_ = count;
  }
  return filter_;
}

std::shared_ptr<const Mesh> MeshCollider::ShapeMesh() const {
  if (mesh) return mesh;
  const MeshFilter* filter = Filter();
  return filter != nullptr ? filter->mesh : nullptr;
}

ShapeInputs MeshCollider::Inputs() const {
  const MeshFilter* filter = mesh ? nullptr : Filter();
  ShapeInputs inputs;
  inputs.mesh = mesh ? mesh.get() : filter != nullptr ? filter->mesh.get() : nullptr;
  return inputs;
}

WorldShape MeshCollider::BuildWorldShape() const {
  WorldShape shape;
  shape.kind = WorldShape::Kind::Mesh;
  std::shared_ptr<const Mesh> source = ShapeMesh();
  if (!source) {
    // Forgetting the mesh makes the next one count as new, even if it is the same, so it is
    // rebuilt and its faults are logged again.
    builtMesh_ = nullptr;
    return shape;
  }

  // The transform is affine however its parents are posed, so four points give it whole; far
  // cheaper than walking the parents for every vertex.
  const Vector3 origin = transform().TransformPoint(Vector3::Zero());
  const Pose pose{origin, transform().TransformPoint({1, 0, 0}) - origin,
                  transform().TransformPoint({0, 1, 0}) - origin, transform().TransformPoint({0, 0, 1}) - origin};
  // Meshes are compared by address, so vertices edited in place would not cause a rebuild.
  const bool newMesh = source != builtMesh_;
  if (newMesh || std::memcmp(&pose, &builtPose_, sizeof(Pose)) != 0) {
    Rebuild(*source, pose, newMesh);
    builtMesh_ = std::move(source);
    builtPose_ = pose;
  }
  shape.triangles = builtTriangles_.data();
  shape.triangleCount = builtTriangles_.size();
  shape.bounds = builtBounds_;
  return shape;
}

void MeshCollider::Rebuild(const Mesh& source, const Pose& pose, bool report) const {
  vertices_.clear();
  for (const Vector3& v : source.vertices) {
    // With origin (5,0,0) and a uniform scale of 2, vertex (1,1,0) lands at (5,0,0) + (2,0,0) +
    // (0,2,0) = (7,2,0).
    vertices_.push_back(pose[0] + pose[1] * v.x + pose[2] * v.y + pose[3] * v.z);
  }
  const std::size_t vertexCount = vertices_.size();
  // Leftover indices are ignored, so the loop can read three at a time: 7 indices give 6, two
  // triangles.
  const std::size_t usable = source.triangles.size() - source.triangles.size() % 3;

  builtTriangles_.clear();
  std::string fault;
  for (std::size_t i = 0; i < usable; i += 3) {
    const int* index = &source.triangles[i];
    const int* bad =
        std::find_if(index, index + 3, [&](int k) { return k < 0 || static_cast<std::size_t>(k) >= vertexCount; });
    if (bad != index + 3) {
      // Only the first bad triangle is described; later ones are skipped without a word.
      if (fault.empty()) {
        fault = "triangle " + std::to_string(i / 3) + " names vertex " + std::to_string(*bad) + " of " +
                std::to_string(vertexCount);
      }
      continue;
    }
    Triangle t{vertices_[static_cast<std::size_t>(index[0])],
               vertices_[static_cast<std::size_t>(index[1])],
               vertices_[static_cast<std::size_t>(index[2])],
               {}};
    const Vector3 normal = FaceNormal(t);
    const float area2 = normal.SqrMagnitude();
    // Zero area: no face to push from, and the closest-point solve would divide by zero.
    if (area2 <= 0.0f) continue;
    t.normal = normal / std::sqrt(area2);
    // The first triangle kept restarts the box at its own corner, so nothing of the previous
    // build's box stays in it.
    if (builtTriangles_.empty()) builtBounds_ = Bounds::Around(t.a, t.a, 0.0f);
    builtBounds_.Include(t.a);
    builtBounds_.Include(t.b);
    builtBounds_.Include(t.c);
    builtTriangles_.push_back(t);
  }
  if (builtTriangles_.empty()) builtBounds_ = {};
  if (fault.empty() && usable != source.triangles.size()) fault = "the triangle list's length is not a multiple of 3";
  // Only a new mesh is reported; otherwise a moving object would log the same fault at every
  // rebuild.
  if (report && !fault.empty()) {
    engine().GetLog().Write("MeshCollider on " + gameObject().Name() + ": " + fault +
                            "; the rest of the mesh collides");
  }
}

}  // namespace pellora
