/*
 * Drops balls into cup meshes and onto other colliders, and checks where they come to rest. Each
 * CupDrop case builds one cup and one ball, runs half a second, takes the position reached as the
 * rest, then runs two more seconds and compares against it. The plain fixture tests cover contact
 * between two balls, a mesh with a bad triangle, and a mesh collider whose filter loses its mesh
 * and gets a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/core/log.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/test_case_names.h"

namespace pellora::testing {
namespace {

struct DropCase {
  const char* name;
  CupShape shape;
  Vector3 cupAt;
  float cupScale;
  // Where the ball's centre starts, from the cup's opening centre.
  Vector3 ballFrom;
  friend void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }
};

class CupDrop : public PhysicsFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CupDrop, BallRestsInsideWithinHalfASecondAndStays) {
  const DropCase& c = GetParam();
  const float ballRadius = 0.2f;
  Cup("Cup", c.cupAt, c.shape, c.cupScale);
  // The offset is in world units and is not multiplied by cupScale: MovedAndScaled starts its ball
  // at (2.1, 0.6, -0.8).
  GameObject& ball = Ball("Ball", c.cupAt + c.ballFrom, ballRadius, RigidbodyConstraints::FreezeRotation);
  const Rigidbody& body = *ball.GetComponent<Rigidbody>();

  Run(0.5f);
  const Vector3 rest = ball.transform().Position();
  const Vector3 fromAxis = rest - c.cupAt;
  EXPECT_LT(std::hypot(fromAxis.x, fromAxis.z), c.shape.topRadius * c.cupScale) << rest;
  EXPECT_LT(fromAxis.y, 0.0f) << rest;
  // A ball lying on the bottom has its centre one radius above it; anything lower, beyond the 0.01
  // of tolerance, has sunk into the mesh.
  EXPECT_GT(fromAxis.y, -c.shape.depth * c.cupScale + ballRadius - 0.01f) << rest;
  EXPECT_LT(body.velocity.Magnitude(), 0.05f);

  Run(2.0f);
  // The speed limit alone would let a slow creep through: 0.04 a second adds up to 0.08 here.
  EXPECT_LT(Vector3::Distance(ball.transform().Position(), rest), 1e-3f) << ball.transform().Position();
  EXPECT_LT(body.velocity.Magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Cups, CupDrop,
    ::testing::Values(DropCase{"StraightDown", {}, {0, 0, 0}, 1.0f, {0, 0.2f, 0}},
                      DropCase{"FromHigher", {}, {0, 0, 0}, 1.0f, {0, 0.5f, 0}},
                      DropCase{"OverlappingTheEdge", {}, {0, 0, 0}, 1.0f, {0.25f, 0, 0}},
                      DropCase{"IntoABowl", {0.4f, 0.1f, 0.3f, 0.2f, 16}, {0, 0, 0}, 1.0f, {0.1f, 0.05f, -0.1f}},
                      DropCase{"MovedAndScaled", {}, {2, 0.5f, -1}, 1.5f, {0.1f, 0.1f, 0.2f}}),
    ::pellora::testing::CaseName{});

// A body with frozen position is immovable to the world: a dynamic ball landing a little off
// its top stays there (friction holds it on so gentle a slope) and does not shift it.
TEST_F(PhysicsFixture, DynamicBallRestsOnAFrozenOne) {
  GameObject& below = Ball("Below", {0, 0, 0});
  GameObject& above = Ball("Above", {0.05f, 0.6f, 0}, 0.2f, RigidbodyConstraints::FreezeRotation);
  Run(1.0f);
  const Vector3 rest = above.transform().Position();
  Run(1.0f);
  EXPECT_TRUE(below.transform().Position().x == 0.0f && below.transform().Position().y == 0.0f);
  EXPECT_NEAR(Vector3::Distance(above.transform().Position(), {0, 0, 0}), 0.4f, 1e-3f);
  // Touching at x = 0.05 puts the centre at about 0.397; at a height of 0.35 it would have slid
  // some 0.19 sideways.
  EXPECT_GT(above.transform().Position().y, 0.35f);
  EXPECT_LT(Vector3::Distance(above.transform().Position(), rest), 1e-3f);
}

TEST_F(PhysicsFixture, TwoDynamicBallsShareTheirOverlap) {
  GameObject& a = Ball("A", {-0.15f, 0, 0}, 0.2f, RigidbodyConstraints::FreezeRotation);
  GameObject& b = Ball("B", {0.15f, 0, 0}, 0.2f, RigidbodyConstraints::FreezeRotation);
  a.GetComponent<Rigidbody>()->useGravity = false;
  b.GetComponent<Rigidbody>()->useGravity = false;
  b.GetComponent<Rigidbody>()->mass = 3.0f;
  // The centres are 0.3 apart and the radii add up to 0.4, so this single step has to clear an
  // overlap of 0.1.
  Steps(1);
  EXPECT_NEAR(Vector3::Distance(a.transform().Position(), b.transform().Position()), 0.4f, 1e-5f);
  // The lighter ball is pushed three times as far.
  EXPECT_NEAR(a.transform().Position().x, -0.15f - 0.075f, 1e-5f);
  EXPECT_NEAR(b.transform().Position().x, 0.15f + 0.025f, 1e-5f);
}

TEST_F(PhysicsFixture, FaultyMeshIsReportedOnceAndTheRestCollides) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  // Triangle 2, counted from zero, is the faulty one, and the tenth index completes no triangle.
  // The ball comes down on triangle 0, which is sound.
  mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 9, 1, 2};
  GameObject& floor = Make("Floor", {0, 0, 0});
  floor.AddComponent<MeshCollider>().mesh = mesh;
  GameObject& ball = Ball("Ball", {0.1f, 0.3f, 0.2f}, 0.2f, RigidbodyConstraints::FreezeRotation);

  Run(1.0f);

  EXPECT_NEAR(ball.transform().Position().y, 0.2f, 1e-3f);
  const auto& lines = engine.GetLog().Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "MeshCollider on Floor: triangle 2 names vertex 9 of 4; the rest of the mesh collides"),
            1);
}

TEST_F(PhysicsFixture, MeshColliderFollowsItsMeshFilter) {
  GameObject& cup = Cup("Cup", {0, 0, 0}, {});
  GameObject& ball = Ball("Ball", {0, 0.2f, 0}, 0.2f, RigidbodyConstraints::FreezeRotation);
  cup.GetComponent<MeshFilter>()->mesh = nullptr;
  Run(0.3f);
  // Free fall for 0.3 s covers about 0.44, from 0.2 to -0.24; the cup would have held the ball at
  // -0.1.
  EXPECT_LT(ball.transform().Position().y, -0.2f) << "no mesh: nothing to land on";

  ball.transform().SetPosition({0, 0.2f, 0});
  // The fall has left a downward speed of about 2.9, which must go for the second drop to start
  // from rest.
  ball.GetComponent<Rigidbody>()->velocity = Vector3::Zero();
  cup.GetComponent<MeshFilter>()->mesh = MakeCupMesh({});
  Run(0.5f);
  EXPECT_NEAR(ball.transform().Position().y, -0.1f, 1e-3f);
}

}  // namespace
}  // namespace pellora::testing
