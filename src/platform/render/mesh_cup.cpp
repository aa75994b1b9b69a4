#include "platform/render/mesh_cup.h"

#include <cassert>

#include "platform/core/trig.h"

namespace pellora {
namespace {

// Our own sine and cosine, so every host makes the same mesh and a dropped ball comes to rest
// in the same place.
Vector3 OnCircle(int index, int segments, float radius, float y) {
  const double angle = 2.0 * 3.14159265358979323846 * index / segments;
  return {static_cast<float>(Cos(angle) * radius), y, static_cast<float>(Sin(angle) * radius)};
}

}  // namespace

std::shared_ptr<const Mesh> MakeCupMesh(const CupShape& shape) {
  assert(shape.segments >= 3 && shape.topRadius > 0.0f && shape.bottomRadius >= 0.0f && shape.depth > 0.0f &&
         shape.rimWidth >= 0.0f);
  const int n = shape.segments;
  auto mesh = std::make_shared<Mesh>();
  // Vertex 0 is the floor's centre, then the rings: floor edge, opening, rim's outer edge.
  mesh->vertices.push_back({0.0f, -shape.depth, 0.0f});
  for (int k = 0; k < n; ++k) mesh->vertices.push_back(OnCircle(k, n, shape.bottomRadius, -shape.depth));
  for (int k = 0; k < n; ++k) mesh->vertices.push_back(OnCircle(k, n, shape.topRadius, 0.0f));
  for (int k = 0; k < n; ++k) mesh->vertices.push_back(OnCircle(k, n, shape.topRadius + shape.rimWidth, 0.0f));

  const auto bottom = [n](int k) { return 1 + k % n; };
  const auto top = [n](int k) { return 1 + n + k % n; };
  const auto outer = [n](int k) { return 1 + 2 * n + k % n; };
  std::vector<int>& t = mesh->triangles;
  for (int k = 0; k < n; ++k) {
    t.insert(t.end(), {bottom(k), top(k + 1), top(k)});
    // Without a floor the wall is a cone, and these would have no area.
    if (shape.bottomRadius > 0.0f) {
      t.insert(t.end(), {0, bottom(k + 1), bottom(k)});
      t.insert(t.end(), {bottom(k), bottom(k + 1), top(k + 1)});
    }
    if (shape.rimWidth > 0.0f) {
      t.insert(t.end(), {top(k), top(k + 1), outer(k + 1)});
      t.insert(t.end(), {top(k), outer(k + 1), outer(k)});
    }
  }
  return mesh;
}

}  // namespace pellora
