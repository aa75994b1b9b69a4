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

// A point at most every 0.05 along the track: smooth on a turn, and few triangles on a board of
// many tiles.
std::vector<Vector3> Resample(const std::vector<Vector3>& line) {
  constexpr float spacing = 0.05f;
  std::vector<Vector3> samples{line.front()};
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    if ((Flat(line[i]) - Flat(samples.back())).Magnitude() >= spacing) samples.push_back(line[i]);
  }
  samples.push_back(line.back());
  return samples;
}

// The stretches of the line off every opening, each cut where it reaches an opening's lip.
std::vector<std::vector<Vector3>> RunsOutside(const std::vector<Vector3>& line,
                                              const std::vector<TileOpening>& openings) {
  const auto outside = [&](Vector3 p) { return !OverOpening(p, openings, 0.0f); };
  const auto rim = [&](Vector3 off, Vector3 over) {
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < 24; ++i) {
      const float mid = 0.5f * (lo + hi);
      (outside(Vector3::Lerp(off, over, mid)) ? lo : hi) = mid;
    }
    return Vector3::Lerp(off, over, lo);
  };
  std::vector<std::vector<Vector3>> runs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool off = outside(line[i]);
    const bool wasOff = i > 0 && outside(line[i - 1]);
    if (off && !wasOff) {
      runs.emplace_back();
      if (i > 0) runs.back().push_back(rim(line[i], line[i - 1]));
    }
    if (off) runs.back().push_back(line[i]);
    if (!off && wasOff) runs.back().push_back(rim(line[i - 1], line[i]));
  }
  std::erase_if(runs, [](const std::vector<Vector3>& run) { return run.size() < 2; });
  return runs;
}

TexCoord TexelCentre(TrackTexel texel) {
  return {(static_cast<float>(texel) + 0.5f) / static_cast<float>(TrackPaletteWidth), 0.5f};
}

// A flat strip along the line at height y, in one colour of the palette.
void AddBand(Mesh& mesh, const std::vector<Vector3>& line, float halfWidth, float y, TrackTexel texel) {
  const std::size_t n = line.size();
  if (n < 2) return;
  const Vector3 up{0.0f, 1.0f, 0.0f};
  const int first = static_cast<int>(mesh.vertices.size());
  Vector3 tangent{0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 d = line[std::min(i + 1, n - 1)] - line[i == 0 ? 0 : i - 1];
    if (Flat(d).SqrMagnitude() > 1e-10f) tangent = Flat(d).Normalized();
    const Vector3 across = Vector3{tangent.z, 0.0f, -tangent.x} * halfWidth;
    const Vector3 centre{line[i].x, y, line[i].z};
    for (const Vector3& p : {centre - across, centre + across}) {
      AddVertex(mesh, p);
      mesh.normals.push_back(up);
      mesh.uv.push_back(TexelCentre(texel));
    }
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const int a = first + static_cast<int>(2 * i);
    AddQuad(mesh, a, a + 1, a + 3, a + 2, up);
  }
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

std::shared_ptr<const Mesh> MakeTrackMesh(const TileShape& shape, const std::vector<TrackLine>& lines,
                                          const std::vector<TileOpening>& openings) {
  auto mesh = std::make_shared<Mesh>();
  // Half widths: the coloured band, the tile-coloured margin that parts it from a track it
  // passes over, and the marks at an end.
  constexpr float bandHalf = 0.075f;
  constexpr float marginHalf = 0.11f;
  constexpr float markHalf = 0.125f;
  // A brink's length along the track, and a stop bar's, set in from the tile's edge.
  constexpr float brinkLength = 0.08f;
  constexpr float barLength = 0.045f;
  constexpr float barInset = 0.035f;
  // Each track lies this much above the one before; its band above its own margin.
  constexpr float layer = 0.004f;
  constexpr float bandLift = 0.0015f;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const TrackLine& track = lines[k];
    const std::vector<Vector3> line = ClipToSquare(track.points, 0.5f);
    if (line.size() < 2) continue;
    const float y = shape.top + 0.002f + layer * static_cast<float>(k);
    const TrackTexel colour = track.turn ? TrackTexel::Turn : TrackTexel::Straight;
    for (const std::vector<Vector3>& run : RunsOutside(Resample(line), openings)) {
      // The first track has nothing beneath it to part from.
      if (k > 0) AddBand(*mesh, ClipToSquare(run, shape.topHalf), marginHalf, y, TrackTexel::Margin);
      AddBand(*mesh, run, bandHalf, y + bandLift, colour);
    }
    const struct {
      TrackEnd kind;
      Vector3 tip;
      Vector3 inward;
    } ends[] = {{track.front, line.front(), line[1] - line.front()},
                {track.back, line.back(), line[line.size() - 2] - line.back()}};
    for (const auto& end : ends) {
      if (end.kind == TrackEnd::Joined || OverOpening(end.tip, openings, 0.0f)) continue;
      const Vector3 along = Flat(end.inward).Normalized();
      const bool brink = end.kind == TrackEnd::Edge;
      const float from = brink ? 0.0f : barInset;
      const float to = from + (brink ? brinkLength : barLength);
      AddBand(*mesh, {end.tip + along * from, end.tip + along * to}, markHalf, y + 2.0f * bandLift,
              brink ? TrackTexel::Edge : TrackTexel::Stop);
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
