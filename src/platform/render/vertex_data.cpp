#include "platform/render/vertex_data.h"

namespace pellora {

VertexData MakeVertexData(const Mesh& mesh) {
  const std::size_t count = mesh.vertices.size();
  // Per-vertex lists of the wrong length are ignored rather than read past their end.
  const bool givenNormals = mesh.normals.size() == count;
  const bool givenUv = mesh.uv.size() == count;
  std::vector<Vector3> normals(count);
  VertexData data;
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const int ia = mesh.triangles[t];
    const int ib = mesh.triangles[t + 1];
    const int ic = mesh.triangles[t + 2];
    const auto valid = [count](int i) { return i >= 0 && static_cast<std::size_t>(i) < count; };
    if (!valid(ia) || !valid(ib) || !valid(ic)) continue;
    const auto a = static_cast<std::size_t>(ia);
    const auto b = static_cast<std::size_t>(ib);
    const auto c = static_cast<std::size_t>(ic);
    // Clockwise seen from the front in our left-handed frame: this cross product faces out,
    // and its length is twice the area.
    const Vector3 face = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
    data.indices.insert(data.indices.end(),
                        {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
  }
  data.vertices.reserve(count * VertexData::FloatsPerVertex);
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3 p = mesh.vertices[i];
    const float length = normals[i].Magnitude();
    Vector3 n = length > 0.0f ? normals[i] / length : Vector3{0.0f, 1.0f, 0.0f};
    if (givenNormals) n = mesh.normals[i];
    const TexCoord uv = givenUv ? mesh.uv[i] : TexCoord{p.x + 0.5f, p.z + 0.5f};
    data.vertices.insert(data.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.u, uv.v});
  }
  return data;
}

}  // namespace pellora
