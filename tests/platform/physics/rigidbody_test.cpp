#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "tests/platform/physics/physics_fixture.h"
#include "tests/test_case_names.h"

namespace pellora::testing {
namespace {

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

struct MotionCase {
  const char* name;
  RigidbodyConstraints constraints;
  bool kinematic;
  Vector3 startVelocity;
  // Which axes may change after a second of gravity.
  bool xMoves;
  bool yMoves;
  bool zMoves;
  friend void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.name; }
};

class RigidbodyMotion : public PhysicsFixture, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(RigidbodyMotion, OnlyFreeAxesMove) {
  const MotionCase& c = GetParam();
  const Vector3 start{0.3f, 1.7f, -2.1f};
  GameObject& ball = Ball("Ball", start, 0.2f, c.constraints);
  Rigidbody& body = *ball.GetComponent<Rigidbody>();
  body.isKinematic = c.kinematic;
  body.velocity = c.startVelocity;

  Run(1.0f);

  const Vector3 end = ball.transform().Position();
  EXPECT_EQ(end.x != start.x, c.xMoves) << end;
  EXPECT_EQ(end.y != start.y, c.yMoves) << end;
  EXPECT_EQ(end.z != start.z, c.zMoves) << end;
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, RigidbodyMotion,
    ::testing::Values(
        MotionCase{"Free", RigidbodyConstraints::None, false, {1, 0, 1}, true, true, true},
        MotionCase{"FreezeRotationOnly", RigidbodyConstraints::FreezeRotation, false, {1, 0, 1}, true, true, true},
        MotionCase{"FreezeAll", RigidbodyConstraints::FreezeAll, false, {1, 0, 1}, false, false, false},
        MotionCase{"FreezePosition", RigidbodyConstraints::FreezePosition, false, {1, 0, 1}, false, false, false},
        MotionCase{"FreezeY", RigidbodyConstraints::FreezePositionY, false, {1, 0, 1}, true, false, true},
        MotionCase{"FreezeXZ",
                   RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                   false,
                   {1, 0, 1},
                   false,
                   true,
                   false},
        MotionCase{"Kinematic", RigidbodyConstraints::None, true, {1, 0, 1}, false, false, false}),
    ::pellora::testing::CaseName{});

TEST_F(PhysicsFixture, FallsBySemiImplicitEuler) {
  GameObject& ball = Ball("Ball", {0, 10, 0}, 0.2f, RigidbodyConstraints::FreezeRotation);
  Steps(200);
  // v grows by g dt before each move, so after n steps the drop is g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(ball.transform().Position().y, 10.0f - 9.81f * kStep * kStep * 200 * 201 / 2, 1e-3f);
  EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity.y, -9.81f * kStep * 200, 1e-4f);
}

// The game writes a ball's position at every step while it rolls; the world must keep it there.
TEST_F(PhysicsFixture, FrozenBallStaysExactlyWhereTheGamePutsIt) {
  GameObject& ball = Ball("Ball", {0, 0, 0});
  Make("Rock", {0, 0.1f, 0}).AddComponent<SphereCollider>().radius = 0.3f;  // overlapping its path
  for (int i = 0; i < 400; ++i) {
    const Vector3 placed{0.02f * static_cast<float>(i), 0.25f, 0.0f};
    ball.transform().SetLocalPosition(placed);
    world.Step(engine, kStep);
    ASSERT_TRUE(SameBits(ball.transform().LocalPosition(), placed)) << "step " << i;
  }
  const Vector3 velocity = ball.GetComponent<Rigidbody>()->velocity;
  EXPECT_TRUE(velocity.x == 0.0f && velocity.y == 0.0f && velocity.z == 0.0f) << velocity;
}

// Freed on every axis but rotation, as a ball that drops into a hole is: it starts from rest.
TEST_F(PhysicsFixture, ReleasedBallStartsFromRest) {
  GameObject& ball = Ball("Ball", {0, 1, 0});
  Rigidbody& body = *ball.GetComponent<Rigidbody>();
  body.velocity = {3, 3, 3};
  body.SetConstraints(RigidbodyConstraints::FreezeAll);
  Steps(50);
  body.SetConstraints(RigidbodyConstraints::FreezeRotation);
  Steps(1);
  EXPECT_EQ(body.velocity.x, 0.0f);
  EXPECT_EQ(body.velocity.z, 0.0f);
  EXPECT_NEAR(body.velocity.y, -9.81f * kStep, 1e-6f);
}

}  // namespace
}  // namespace pellora::testing
