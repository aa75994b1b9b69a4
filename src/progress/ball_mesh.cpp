#include "progress/ball_mesh.h"

#include <cmath>

namespace pellora {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Slices = 32;
constexpr int Stacks = 16;
constexpr double Radius = 0.5;

// Rings `firstStack` to `lastStack` of a latitude-longitude sphere, each ring with a seam
// vertex at both ends so that the texture does not wrap inside a triangle.
void AddBand(Mesh& mesh, SkinLayout layout, int firstStack, int lastStack, bool lowerHalf) {
  const int base = static_cast<int>(mesh.vertices.size());
  for (int i = firstStack; i <= lastStack; ++i) {
    for (int j = 0; j <= Slices; ++j) {
      // Polar angle from +Y, azimuth from +X towards +Z.
      const double theta = Pi * i / Stacks;
      const double phi = 2.0 * Pi * j / Slices;
      const double x = std::sin(theta) * std::cos(phi);
      const double y = std::cos(theta);
      const double z = std::sin(theta) * std::sin(phi);
      mesh.vertices.push_back(
          {static_cast<float>(x * Radius), static_cast<float>(y * Radius), static_cast<float>(z * Radius)});
      mesh.normals.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
      const SkinUv uv = SkinTextureUv(layout, x, y, z, lowerHalf);
      TexCoord texCoord{static_cast<float>(uv.u), static_cast<float>(uv.v)};
      // atan2 puts the seam column at the start; the closing column belongs at u = 1.
      if (layout == SkinLayout::Common) texCoord.u = static_cast<float>(j) / Slices;
      mesh.uv.push_back(texCoord);
    }
  }
  const int row = Slices + 1;
  for (int i = firstStack; i < lastStack; ++i) {
    for (int j = 0; j < Slices; ++j) {
      const int a = base + (i - firstStack) * row + j;
      const int b = a + 1;
      const int c = a + row;
      const int e = c + 1;
      // Seen from outside, a then b runs east and c lies south of a: clockwise. The triangles
      // that touch a pole have no area on the pole's side and are left out.
      if (i != 0) mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
      if (i != Stacks - 1) mesh.triangles.insert(mesh.triangles.end(), {b, e, c});
    }
  }
}

}  // namespace

Mesh MakeBallMesh(SkinLayout layout) {
  Mesh mesh;
  if (layout == SkinLayout::Common) {
    AddBand(mesh, layout, 0, Stacks, false);
  } else {
    AddBand(mesh, layout, 0, Stacks / 2, false);
    AddBand(mesh, layout, Stacks / 2, Stacks, true);
  }
  return mesh;
}

}  // namespace pellora
