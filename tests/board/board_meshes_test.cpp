/*
 * Calls the mesh builders directly and judges the result as plain geometry, without a scene.
 * Triangles unpacks the index buffer, FaceNormal then tells which way a face is wound, and Covers
 * tells whether a point is hidden from above. The distance helpers ignore height, so a raised
 * track can be compared with the flat line it follows. In the track tests the texture coordinate
 * shows which part of a track a vertex belongs to, since all parts share one mesh.
 */
#include "board/board_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace pellora {
namespace {

struct Triangle {
  Vector3 a;
  Vector3 b;
  Vector3 c;
};

// Takes indices three at a time and ignores an incomplete tail: 7 indices give 2 triangles, and an
// empty mesh gives none.
std::vector<Triangle> Triangles(const Mesh& mesh) {
  std::vector<Triangle> out;
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const auto at = [&](std::size_t k) { return mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + k])]; };
    out.push_back({at(0), at(1), at(2)});
  }
  return out;
}

// Not normalised: its length is twice the triangle's area. With a at the origin, b at (0, 0, 1)
// and c at (1, 0, 0) it is (0, 1, 0), so corners that run clockwise seen from above face up.
Vector3 FaceNormal(const Triangle& t) { return Vector3::Cross(t.b - t.a, t.c - t.a); }

// Seen from above, in the XZ plane.
bool Covers(const Triangle& t, Vector3 p) {
  const auto side = [](Vector3 a, Vector3 b, Vector3 q) {
    return (b.x - a.x) * (q.z - a.z) - (b.z - a.z) * (q.x - a.x);
  };
  const float d1 = side(t.a, t.b, p);
  const float d2 = side(t.b, t.c, p);
  const float d3 = side(t.c, t.a, p);
  // Accepts either winding. A point exactly on an edge gives a zero and counts as uncovered, so
  // the tests probe slightly off the places where edges meet.
  return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

float SegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab{b.x - a.x, 0.0f, b.z - a.z};
  const Vector3 ap{p.x - a.x, 0.0f, p.z - a.z};
  // The clamp keeps the nearest point on the segment: for a line from z 0 to 0.5 and a point at z
  // 0.7, t is 1.4, becomes 1, and the distance is 0.2. The small floor avoids dividing by zero
  // when both ends coincide, and the distance to a is returned.
  const float t = std::clamp(Vector3::Dot(ap, ab) / std::max(ab.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
  return FlatDistance(p, a + ab * t);
}

// Every face of the board is looked at from above: one wound the other way would be lit from
// below and show almost black.
void ExpectFacesUp(const Mesh& mesh, const std::string& what) {
  for (const Triangle& t : Triangles(mesh)) {
    const Vector3 n = FaceNormal(t);
    // A triangle without area has no usable direction, so its sign would be rounding noise.
    if (n.SqrMagnitude() < 1e-12f) continue;
    EXPECT_GT(n.y, 0.0f) << what << ": a face shows downwards";
  }
}

TEST(BoardMeshesTest, TileTopsFaceUpStayOnTheirTileAndLeaveOpeningsOpen) {
  const TileShape shape;
  const struct {
    const char* name;
    std::vector<TileOpening> openings;
  } cases[] = {
      {"plain", {}},
      {"hole in the middle", {{{0.0f, 0.0f, 0.0f}, 0.3f}}},
      {"hole off the middle", {{{0.1f, 0.0f, -0.05f}, 0.25f}}},
  };
  for (const auto& c : cases) {
    const auto mesh = MakeTileMesh(shape, c.openings);
    ASSERT_FALSE(mesh->triangles.empty()) << c.name;
    ExpectFacesUp(*mesh, c.name);
    for (const Vector3& v : mesh->vertices) {
      // The larger of the two offsets is tested, which bounds the vertex by a square and not a
      // circle.
      EXPECT_LE(std::max(std::abs(v.x), std::abs(v.z)), shape.footHalf + 1e-5f) << c.name;
      EXPECT_LE(v.y, shape.top + 1e-5f) << c.name;
    }
    const bool open = !c.openings.empty();
    // Off the centre a little, which is a corner of every triangle of a plain tile's top.
    const Vector3 centre = (open ? c.openings.front().centre : Vector3{}) + Vector3{0.011f, 0.0f, 0.017f};
    bool covered = false;
    for (const Triangle& t : Triangles(*mesh)) covered = covered || Covers(t, centre);
    // One check serves both kinds: a plain tile must cover the point, and a tile with an opening
    // must not.
    EXPECT_EQ(covered, !open) << c.name;
  }
}

// The palette texel a vertex's texture coordinate picks.
TrackTexel TexelOf(TexCoord uv) {
  // The enum's values have to match the palette's columns, counted from 0 at the left. Truncation
  // lets u lie anywhere inside a column.
  return static_cast<TrackTexel>(static_cast<int>(uv.u * static_cast<float>(TrackPaletteWidth)));
}

// 41 points on a circle of radius 0.5 around the tile's corner (0.5, 0, -0.5). It starts at (0, 0,
// -0.5), passes about (0.146, 0, -0.146) at i = 20 and ends at (0.5, 0, 0). Built once and shared
// by reference.
const std::vector<Vector3>& QuarterTurn() {
  static const std::vector<Vector3> turn = [] {
    std::vector<Vector3> points;
    for (int i = 0; i <= 40; ++i) {
      const float theta = static_cast<float>(i) / 40.0f * 1.5707964f;
      points.push_back({0.5f - 0.5f * std::cos(theta), 0.0f, 0.5f * std::sin(theta) - 0.5f});
    }
    return points;
  }();
  return turn;
}

const std::vector<Vector3> Upwards{{0, 0, -0.5f}, {0, 0, -0.25f}, {0, 0, 0}, {0, 0, 0.25f}, {0, 0, 0.5f}};
const std::vector<Vector3> Across{{-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}};

TEST(BoardMeshesTest, ATrackFollowsItsLineAndReachesTheTilesEdgesToMeetItsNeighbours) {
  const TileShape shape;
  const struct {
    const char* name;
    TrackLine track;
  } cases[] = {{"turn", {QuarterTurn(), true}}, {"straight", {Upwards, false}}};
  for (const auto& c : cases) {
    const auto mesh = MakeTrackMesh(shape, {c.track}, {});
    ASSERT_FALSE(mesh->triangles.empty()) << c.name;
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size()) << c.name;
    ExpectFacesUp(*mesh, c.name);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
      const Vector3 v = mesh->vertices[i];
      float nearest = 1e9f;
      for (std::size_t k = 0; k + 1 < c.track.points.size(); ++k)
        nearest = std::min(nearest, SegmentDistance(v, c.track.points[k], c.track.points[k + 1]));
      EXPECT_LT(nearest, 0.1f) << c.name << ": a track vertex strays from the line";
      // Strictly above: at equal height the track and the tile's top would compete for the same
      // depth.
      EXPECT_GT(v.y, shape.top) << c.name << ": the track sinks into the tile";
      // These tracks name no ends, so no vertex may carry an end mark.
      EXPECT_EQ(TexelOf(mesh->uv[i]), c.track.turn ? TrackTexel::Turn : TrackTexel::Straight) << c.name;
    }
    // Both ends reach the edge itself, past the tile's bevel: a ball resting at a join sits on it.
    for (const Vector3 end : {c.track.points.front(), c.track.points.back()}) {
      const bool reached = std::any_of(mesh->vertices.begin(), mesh->vertices.end(),
                                       [&](Vector3 v) { return FlatDistance(v, end) < 0.08f; });
      EXPECT_TRUE(reached) << c.name << ": the track stops short of " << end;
    }
  }
}

TEST(BoardMeshesTest, ATrackRunsUpToAHolesRimAndNotOverIt) {
  const TileShape shape;
  // The rim check below accepts distances from 0.29 to 0.35, just outside this radius of 0.28.
  const TileOpening hole{{0, 0, 0}, 0.28f};
  const auto mesh = MakeTrackMesh(shape, {{Upwards, false}}, {hole});
  for (const Triangle& t : Triangles(*mesh)) EXPECT_FALSE(Covers(t, {0.011f, 0.0f, 0.017f})) << "it bridges the hole";
  for (const float side : {-1.0f, 1.0f}) {
    const bool toTheRim = std::any_of(mesh->vertices.begin(), mesh->vertices.end(), [&](Vector3 v) {
      // The sign picks one half of the tile, so a track reaching the rim on one side can't hide a
      // gap on the other.
      return v.z * side > 0.0f && std::abs(FlatDistance(v, hole.centre) - 0.32f) < 0.03f;
    });
    EXPECT_TRUE(toTheRim) << "the track stops short of the rim on the " << (side < 0 ? "near" : "far") << " side";
  }
}

TEST(BoardMeshesTest, OnACrossingTheLaterTrackPassesOverTheEarlierInAMarginOfTheTilesColour) {
  const auto mesh = MakeTrackMesh(TileShape{}, {{Upwards, false}, {Across, false}}, {});
  // Both start beyond any real height, so the first matching vertex replaces them.
  float lowerTop = -1e9f;
  float upperBottom = 1e9f;
  bool margin = false;
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vector3 v = mesh->vertices[i];
    if (FlatDistance(v, {}) > 0.2f) continue;
    const bool alongUpwards = std::abs(v.x) < 0.08f && std::abs(v.z) > 0.01f;
    if (TexelOf(mesh->uv[i]) == TrackTexel::Margin) margin = true;
    // Position alone tells the tracks apart: (0.05, 0.15) in x and z counts for the lower one, and
    // (0.15, 0.05) for the upper one by the next line.
    if (alongUpwards && std::abs(v.z) > 0.12f) lowerTop = std::max(lowerTop, v.y);
    if (std::abs(v.z) < 0.12f && std::abs(v.x) > 0.01f) upperBottom = std::min(upperBottom, v.y);
  }
  EXPECT_TRUE(margin) << "nothing parts the upper track from the lower";
  EXPECT_GT(upperBottom, lowerTop) << "the second track does not lie over the first";
}

TEST(BoardMeshesTest, AnEndIsMarkedByWhatItMeets) {
  const struct {
    TrackEnd end;
    std::vector<TrackTexel> marks;
  } cases[] = {{TrackEnd::Joined, {}}, {TrackEnd::Stop, {TrackTexel::Stop}}, {TrackEnd::Edge, {TrackTexel::Edge}}};
  for (const auto& c : cases) {
    // The start is joined in each case, so a mark can come only from the far end at z 0.5.
    const auto mesh = MakeTrackMesh(TileShape{}, {{Upwards, false, TrackEnd::Joined, c.end}}, {});
    std::vector<TrackTexel> marks;
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
      const TrackTexel texel = TexelOf(mesh->uv[i]);
      if (texel == TrackTexel::Straight) continue;
      EXPECT_GT(mesh->vertices[i].z, 0.3f) << "a mark away from the marked end";
      // A mark has several vertices, so each texel is noted once before the lists are compared.
      if (std::find(marks.begin(), marks.end(), texel) == marks.end()) marks.push_back(texel);
    }
    EXPECT_EQ(marks, c.marks) << static_cast<int>(c.end);
  }
}

TEST(BoardMeshesTest, DiscsAndPlatesFaceUpAndSpanTheirSize) {
  const auto disc = MakeDiscMesh(24);
  ExpectFacesUp(*disc, "disc");
  ASSERT_EQ(disc->uv.size(), disc->vertices.size());
  for (std::size_t i = 0; i < disc->vertices.size(); ++i) {
    // Vertex 0 is the centre and the others lie on a rim of radius 0.5.
    EXPECT_NEAR(FlatDistance(disc->vertices[i], {}), i == 0 ? 0.0f : 0.5f, 1e-5f);
    // The texture spans the disc's bounding square: x from -0.5 to 0.5 becomes u from 0 to 1.
    EXPECT_NEAR(disc->uv[i].u, disc->vertices[i].x + 0.5f, 1e-6f);
    EXPECT_NEAR(disc->uv[i].v, disc->vertices[i].z + 0.5f, 1e-6f);
  }

  const auto plate = MakePlateMesh(3.0f, 5.0f, 0.3f);
  ExpectFacesUp(*plate, "plate");
  float maxX = 0.0f;
  float maxZ = 0.0f;
  for (const Vector3& v : plate->vertices) {
    maxX = std::max(maxX, std::abs(v.x));
    maxZ = std::max(maxZ, std::abs(v.z));
  }
  // Sizes are full widths centred on the origin, so 3 by 5 reaches 1.5 and 2.5.
  EXPECT_NEAR(maxX, 1.5f, 1e-4f);
  EXPECT_NEAR(maxZ, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace pellora
