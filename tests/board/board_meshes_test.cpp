/*
 * Checks the generated board meshes by their geometry alone, with no engine or scene. Meshes are
 * unpacked into plain triangles, and small helpers answer whether a face looks up, whether a
 * triangle covers a point seen from above, and how far a vertex lies from a track. The tests use
 * these on tiles with and without openings, on bent, straight and interrupted grooves, and on
 * discs and plates, with tolerances for float rounding.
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

// Each three indices make one triangle. The corners are copied out, so the result does not depend
// on the mesh afterwards; the t + 2 bound skips an incomplete group at the end, so 7 indices would
// give two triangles.
std::vector<Triangle> Triangles(const Mesh& mesh) {
  std::vector<Triangle> out;
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const auto at = [&](std::size_t k) { return mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + k])]; };
    out.push_back({at(0), at(1), at(2)});
  }
  return out;
}

// Not normalised: the length is twice the triangle's area, and the sign of y tells which way it
// faces. Corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0), facing up; swapping the last two turns it
// down.
Vector3 FaceNormal(const Triangle& t) { return Vector3::Cross(t.b - t.a, t.c - t.a); }

// Seen from above, in the XZ plane.
bool Covers(const Triangle& t, Vector3 p) {
  // Tells by its sign on which side of the edge from a to b the point q lies. A point is covered
  // when all three edges agree, whichever way the triangle is wound; a point exactly on an edge
  // gives 0 and counts as not covered.
  const auto side = [](Vector3 a, Vector3 b, Vector3 q) {
    return (b.x - a.x) * (q.z - a.z) - (b.z - a.z) * (q.x - a.x);
  };
  const float d1 = side(t.a, t.b, p);
  const float d2 = side(t.b, t.c, p);
  const float d3 = side(t.c, t.a, p);
  return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

float SegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab{b.x - a.x, 0.0f, b.z - a.z};
  const Vector3 ap{p.x - a.x, 0.0f, p.z - a.z};
  // The position of the nearest point along the segment, 0 at a and 1 at b. Clamping keeps it on
  // the segment: for a at z = 0, b at z = 1 and p at z = 3, t is 1 and the distance is 2. The
  // lower bound on the divisor avoids dividing by zero when both ends coincide.
  const float t = std::clamp(Vector3::Dot(ap, ab) / std::max(ab.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
  return FlatDistance(p, a + ab * t);
}

// Every face of the board is looked at from above: one wound the other way would be lit from
// below and show almost black.
void ExpectFacesUp(const Mesh& mesh, const std::string& what) {
  for (const Triangle& t : Triangles(mesh)) {
    const Vector3 n = FaceNormal(t);
    // A triangle with next to no area has no usable direction, so it is neither right nor wrong.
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
      // The larger of the two distances is tested because the footprint is a square, not a circle.
      EXPECT_LE(std::max(std::abs(v.x), std::abs(v.z)), shape.footHalf + 1e-5f) << c.name;
      EXPECT_LE(v.y, shape.top + 1e-5f) << c.name;
    }
    const bool open = !c.openings.empty();
    // Off the centre a little, which is a corner of every triangle of a plain tile's top.
    const Vector3 centre = (open ? c.openings.front().centre : Vector3{}) + Vector3{0.011f, 0.0f, 0.017f};
    bool covered = false;
    for (const Triangle& t : Triangles(*mesh)) covered = covered || Covers(t, centre);
    // Works both ways: a plain tile must have a face over the probe point, and a tile with an
    // opening must have none there.
    EXPECT_EQ(covered, !open) << c.name;
  }
}

TEST(BoardMeshesTest, AGrooveFollowsItsLineAndStopsAtTheTilesEdgeAndAtHoles) {
  const TileShape shape;
  // A quarter turn from the bottom edge's middle to the right edge's middle, as a tile's
  // segment runs, and a straight run across.
  std::vector<Vector3> turn;
  for (int i = 0; i <= 40; ++i) {
    const float theta = static_cast<float>(i) / 40.0f * 1.5707964f;
    // An arc of radius 0.5 about the tile's corner at x = 0.5, z = -0.5. Angle 0 gives (0, 0,
    // -0.5) and a quarter turn gives (0.5, 0, 0).
    turn.push_back({0.5f - 0.5f * std::cos(theta), 0.0f, 0.5f * std::sin(theta) - 0.5f});
  }
  const std::vector<Vector3> straight{{0, 0, -0.5f}, {0, 0, 0}, {0, 0, 0.5f}};
  const struct {
    const char* name;
    std::vector<Vector3> line;
  } cases[] = {{"turn", turn}, {"straight", straight}};
  for (const auto& c : cases) {
    const auto mesh = MakeGrooveMesh(shape, c.line, {});
    ASSERT_FALSE(mesh->triangles.empty()) << c.name;
    ExpectFacesUp(*mesh, c.name);
    for (const Vector3& v : mesh->vertices) {
      // Starts far above any real distance, then takes the smallest over all segments, since a
      // vertex may belong to any stretch of the line.
      float nearest = 1e9f;
      for (std::size_t i = 0; i + 1 < c.line.size(); ++i)
        nearest = std::min(nearest, SegmentDistance(v, c.line[i], c.line[i + 1]));
      EXPECT_LT(nearest, 0.1f) << c.name << ": a groove vertex strays from the track";
      EXPECT_GT(v.y, shape.top) << c.name << ": the groove sinks into the tile";
    }
  }

  const TileOpening hole{{0, 0, 0}, 0.3f};
  // The line runs straight through the hole: its points at z = -0.25, 0 and 0.25 all lie within
  // the 0.3 radius, with an end left over on either side.
  const auto cut =
      MakeGrooveMesh(shape, {{0, 0, -0.5f}, {0, 0, -0.25f}, {0, 0, 0}, {0, 0, 0.25f}, {0, 0, 0.5f}}, {hole});
  for (const Triangle& t : Triangles(*cut)) {
    EXPECT_FALSE(Covers(t, hole.centre)) << "the groove bridges the hole";
  }
}

TEST(BoardMeshesTest, DiscsAndPlatesFaceUpAndSpanTheirSize) {
  const auto disc = MakeDiscMesh(24);
  ExpectFacesUp(*disc, "disc");
  // Must hold before the loop, which reads uv with the vertex index.
  ASSERT_EQ(disc->uv.size(), disc->vertices.size());
  for (std::size_t i = 0; i < disc->vertices.size(); ++i) {
    // Vertex 0 is the centre and the others lie on the rim, so the disc is one unit across and can
    // be scaled directly to a wanted diameter.
    EXPECT_NEAR(FlatDistance(disc->vertices[i], {}), i == 0 ? 0.0f : 0.5f, 1e-5f);
    // The texture lies flat over the disc: x from -0.5 to 0.5 maps to u from 0 to 1, with the
    // centre at 0.5.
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
  // The plate is given by its full size, so 3 by 5 reaches 1.5 and 2.5 from the middle.
  EXPECT_NEAR(maxX, 1.5f, 1e-4f);
  EXPECT_NEAR(maxZ, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace pellora
