#include "board/board_meshes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pellora {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Few enough points that a board of 63 tiles stays cheap to draw in a software renderer, enough
// that a corner and the rim of a hole look round on a phone.
constexpr int PerCorner = 4;
constexpr int PerSide = 4;
// How far the top rounds down into an opening.
constexpr float LipWidth = 0.035f;
constexpr float LipDrop = 0.03f;

int AddVertex(Mesh& mesh, Vector3 p) {
  mesh.vertices.push_back(p);
  return static_cast<int>(mesh.vertices.size()) - 1;
}

// Wound so that the face shows towards `facing`.
void AddTriangle(Mesh& mesh, int a, int b, int c, Vector3 facing) {
  const Vector3 normal =
      Vector3::Cross(mesh.vertices[static_cast<std::size_t>(b)] - mesh.vertices[static_cast<std::size_t>(a)],
                     mesh.vertices[static_cast<std::size_t>(c)] - mesh.vertices[static_cast<std::size_t>(a)]);
  if (Vector3::Dot(normal, facing) < 0.0f) std::swap(b, c);
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

void AddQuad(Mesh& mesh, int a, int b, int c, int d, Vector3 facing) {
  AddTriangle(mesh, a, b, c, facing);
  AddTriangle(mesh, a, c, d, facing);
}

// Counter-clockwise seen from above, starting on +x. Outlines of different sizes made with the
// same counts match point for point, which is what a bevel between them needs.
std::vector<Vector3> RoundedOutline(float halfX, float halfZ, float radius, float y) {
  const float cx = halfX - radius;
  const float cz = halfZ - radius;
  const Vector3 centres[4] = {{cx, y, cz}, {-cx, y, cz}, {-cx, y, -cz}, {cx, y, -cz}};
  std::vector<Vector3> outline;
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j <= PerCorner; ++j) {
      const double angle = (k + static_cast<double>(j) / PerCorner) * Pi / 2.0;
      outline.push_back(centres[k] + Vector3{static_cast<float>(std::cos(angle) * radius), 0.0f,
                                             static_cast<float>(std::sin(angle) * radius)});
    }
    const Vector3 from = outline.back();
    const double next = (k + 1) * Pi / 2.0;
    const Vector3 to = centres[(k + 1) % 4] + Vector3{static_cast<float>(std::cos(next) * radius), 0.0f,
                                                      static_cast<float>(std::sin(next) * radius)};
    for (int j = 1; j < PerSide; ++j) outline.push_back(Vector3::Lerp(from, to, static_cast<float>(j) / PerSide));
  }
  return outline;
}

int AddRing(Mesh& mesh, const std::vector<Vector3>& ring) {
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vector3& p : ring) AddVertex(mesh, p);
  return first;
}

// Quads between two rings of equal length, closed around.
void Bridge(Mesh& mesh, int inner, int outer, int count, Vector3 facing) {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    AddQuad(mesh, inner + i, outer + i, outer + j, inner + j, facing);
  }
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

float FlatDistanceToLine(Vector3 p, const std::vector<Vector3>& line) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector3 a = Flat(line[i]);
    const Vector3 ab = Flat(line[i + 1]) - a;
    const float t = std::clamp(Vector3::Dot(Flat(p) - a, ab) / std::max(ab.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
    nearest = std::min(nearest, (Flat(p) - (a + ab * t)).Magnitude());
  }
  return nearest;
}

bool InsideSquare(Vector3 p, float half) { return std::max(std::abs(p.x), std::abs(p.z)) <= half; }

// The part of the line inside the square, cut where it leaves it: both ends of a segment lie
// on tile edges, just past the bevel's foot.
std::vector<Vector3> ClipToSquare(const std::vector<Vector3>& line, float half) {
  std::vector<Vector3> clipped;
  const auto crossing = [half](Vector3 inside, Vector3 outside) {
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < 24; ++i) {
      const float mid = 0.5f * (lo + hi);
      (InsideSquare(Vector3::Lerp(inside, outside, mid), half) ? lo : hi) = mid;
    }
    return Vector3::Lerp(inside, outside, lo);
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool in = InsideSquare(line[i], half);
    if (i > 0 && in != InsideSquare(line[i - 1], half)) {
      clipped.push_back(in ? crossing(line[i], line[i - 1]) : crossing(line[i - 1], line[i]));
    }
    if (in) clipped.push_back(line[i]);
  }
  return clipped;
}

bool OverOpening(Vector3 p, const std::vector<TileOpening>& openings, float margin) {
  return std::any_of(openings.begin(), openings.end(), [&](const TileOpening& o) {
    return (Flat(p) - Flat(o.centre)).Magnitude() < o.radius + LipWidth + margin;
  });
}

}  // namespace

std::shared_ptr<const Mesh> MakeTileMesh(const TileShape& shape, const std::vector<TileOpening>& openings) {
  auto mesh = std::make_shared<Mesh>();
  const Vector3 up{0.0f, 1.0f, 0.0f};
  const std::vector<Vector3> top = RoundedOutline(shape.topHalf, shape.topHalf, shape.cornerRadius, shape.top);
  const int count = static_cast<int>(top.size());
  const int topRing = AddRing(*mesh, top);

  if (openings.empty()) {
    const int centre = AddVertex(*mesh, {0.0f, shape.top, 0.0f});
    for (int i = 0; i < count; ++i) AddTriangle(*mesh, centre, topRing + i, topRing + (i + 1) % count, up);
  } else {
    // The top is convex, so every outline point sees the opening's centre: the rim of the
    // opening takes one point per outline point, on the ray between them.
    const TileOpening& o = openings.front();
    const Vector3 c{o.centre.x, shape.top, o.centre.z};
    std::vector<Vector3> rim;
    std::vector<Vector3> lipFoot;
    for (const Vector3& p : top) {
      const Vector3 ray = (p - c).Normalized();
      rim.push_back(c + ray * (o.radius + LipWidth));
      lipFoot.push_back(c + ray * o.radius + Vector3{0.0f, -LipDrop, 0.0f});
    }
    Bridge(*mesh, AddRing(*mesh, rim), topRing, count, up);
    const int lipTop = AddRing(*mesh, rim);
    Bridge(*mesh, AddRing(*mesh, lipFoot), lipTop, count, up);
  }

  const float grow = shape.footHalf - shape.topHalf;
  const int bevelTop = AddRing(*mesh, top);
  const int foot = AddRing(
      *mesh, RoundedOutline(shape.footHalf, shape.footHalf, shape.cornerRadius + grow, shape.top - shape.bevelDrop));
  Bridge(*mesh, bevelTop, foot, count, up);
  return mesh;
}

std::shared_ptr<const Mesh> MakeGrooveMesh(const TileShape& shape, const std::vector<Vector3>& fullLine,
                                           const std::vector<TileOpening>& openings,
                                           const std::vector<std::vector<Vector3>>& others) {
  auto mesh = std::make_shared<Mesh>();
  const std::vector<Vector3> line = ClipToSquare(fullLine, shape.footHalf);
  if (line.size() < 2) return mesh;
  // Across the track: outer edge, floor, floor, outer edge; the walls slope into the floor.
  constexpr float edge = 0.085f;
  constexpr float floorHalf = 0.035f;
  constexpr float wallHeight = 0.018f;
  constexpr float lift = 0.002f;
  const float offsets[4] = {-edge, -floorHalf, floorHalf, edge};
  const float heights[4] = {wallHeight, 0.0f, 0.0f, wallHeight};

  // A sample at most every 0.05 along the track: smooth on a turn, a clean enough cut where
  // another track crosses, and few triangles on a board of many tiles.
  constexpr float spacing = 0.05f;
  std::vector<Vector3> samples{line.front()};
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    if ((Flat(line[i]) - Flat(samples.back())).Magnitude() >= spacing) samples.push_back(line[i]);
  }
  samples.push_back(line.back());
  for (Vector3& p : samples) p.y = shape.top + lift;
  const auto crossesAnother = [&](Vector3 p) {
    return std::any_of(others.begin(), others.end(),
                       [&](const std::vector<Vector3>& other) { return FlatDistanceToLine(p, other) < floorHalf; });
  };

  const std::size_t n = samples.size();
  std::vector<Vector3> across(n);
  Vector3 lastTangent{0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 d = samples[std::min(i + 1, n - 1)] - samples[i == 0 ? 0 : i - 1];
    if (d.SqrMagnitude() > 1e-8f) lastTangent = Flat(d).Normalized();
    across[i] = {lastTangent.z, 0.0f, -lastTangent.x};
  }

  const Vector3 up{0.0f, 1.0f, 0.0f};
  for (int band = 0; band < 3; ++band) {
    const int first = static_cast<int>(mesh->vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
      for (int side = 0; side < 2; ++side) {
        const int k = band + side;
        AddVertex(*mesh, samples[i] + across[i] * offsets[k] + Vector3{0.0f, heights[k], 0.0f});
      }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (OverOpening(samples[i], openings, edge) || OverOpening(samples[i + 1], openings, edge)) continue;
      // A wall stops where it would stand on the crossing track's floor; beyond it, the two
      // tracks' walls meet in a mitre.
      if (band != 1 && crossesAnother((samples[i] + samples[i + 1]) * 0.5f)) continue;
      const int a = first + static_cast<int>(2 * i);
      AddQuad(*mesh, a, a + 1, a + 3, a + 2, up);
    }
  }
  return mesh;
}

std::shared_ptr<const Mesh> MakeDiscMesh(int segments) {
  auto mesh = std::make_shared<Mesh>();
  const Vector3 up{0.0f, 1.0f, 0.0f};
  AddVertex(*mesh, {});
  for (int k = 0; k < segments; ++k) {
    const double angle = 2.0 * Pi * k / segments;
    AddVertex(*mesh, {static_cast<float>(std::cos(angle) * 0.5), 0.0f, static_cast<float>(std::sin(angle) * 0.5)});
  }
  for (int k = 0; k < segments; ++k) AddTriangle(*mesh, 0, 1 + k, 1 + (k + 1) % segments, up);
  for (const Vector3& p : mesh->vertices) {
    mesh->normals.push_back(up);
    mesh->uv.push_back({p.x + 0.5f, p.z + 0.5f});
  }
  return mesh;
}

std::shared_ptr<const Mesh> MakePlateMesh(float width, float depth, float cornerRadius) {
  auto mesh = std::make_shared<Mesh>();
  const Vector3 up{0.0f, 1.0f, 0.0f};
  constexpr float bevel = 0.08f;
  const std::vector<Vector3> top =
      RoundedOutline(width * 0.5f - bevel, depth * 0.5f - bevel, std::max(cornerRadius - bevel, 0.01f), 0.0f);
  const int count = static_cast<int>(top.size());
  const int topRing = AddRing(*mesh, top);
  const int centre = AddVertex(*mesh, {});
  for (int i = 0; i < count; ++i) AddTriangle(*mesh, centre, topRing + i, topRing + (i + 1) % count, up);
  const int bevelTop = AddRing(*mesh, top);
  const int foot =
      AddRing(*mesh, RoundedOutline(width * 0.5f, depth * 0.5f, std::max(cornerRadius, bevel + 0.01f), -bevel));
  Bridge(*mesh, bevelTop, foot, count, up);
  return mesh;
}

}  // namespace pellora
