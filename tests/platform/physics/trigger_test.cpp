#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tests/platform/physics/physics_fixture.h"
#include "tests/test_case_names.h"

namespace pellora::testing {
namespace {

class Triggers : public PhysicsFixture {
 protected:
  // A hole as the templates make it: a trigger capsule whose centre sits 0.14 below the origin.
  GameObject& Hole(Vector3 at) {
    GameObject& hole = Make("Hole", at);
    CapsuleCollider& capsule = hole.AddComponent<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.center = {0, -0.14f, 0};
    capsule.radius = 0.05f;
    capsule.height = 0.3f;
    hole.AddComponent<PhysicsRecorder>();
    return hole;
  }
};

TEST_F(Triggers, RollingBallEntersOnceWithItsCollider) {
  GameObject& hole = Hole({0, 0, 0});
  GameObject& ball = Ball("Ball", {0, 0, -1});
  const Collider* ballCollider = ball.GetComponent<SphereCollider>();
  int enteredAt = -1;
  for (int i = 0; i <= 100; ++i) {
    ball.transform().SetPosition({0, 0, -1.0f + 0.02f * static_cast<float>(i)});
    world.Step(engine, kStep);
    if (enteredAt < 0 && !Heard(hole).entered.empty()) enteredAt = i;
  }
  // The capsule's top end is at y = -0.04, so the ball meets it about 0.248 before the centre.
  EXPECT_EQ(enteredAt, 38);
  EXPECT_EQ(Heard(hole).entered, std::vector<const Collider*>{ballCollider});
  EXPECT_TRUE(Heard(hole).contacts.empty());
  EXPECT_TRUE(Heard(ball).entered.empty()) << "only the trigger's object hears the entry";

  ball.transform().SetPosition({0, 0, 0});
  world.Step(engine, kStep);
  EXPECT_EQ(Heard(hole).entered.size(), 2u) << "left and came back";
}

// What a hole does: on entry it frees the ball's position, and the ball falls into the cup. The
// ball enters 0.248 from the centre; with an opening of 0.4 it catches the lip on its way down
// and slides off it into the cup.
class FreeOnEntry : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    other.AttachedRigidbody()->SetConstraints(RigidbodyConstraints::FreezeRotation);
    freed = &other.gameObject();
  }
  GameObject* freed = nullptr;
};

TEST_F(Triggers, BallFreedOnEntryFallsIntoTheCupBelow) {
  GameObject& hole = Hole({2, 0, 0});
  const FreeOnEntry& freer = hole.AddComponent<FreeOnEntry>();
  Cup("Cup", {2, -0.2f, 0}, {0.4f, 0.4f, 0.3f, 0.2f, 16});
  GameObject& ball = Ball("Ball", {0, 0, 0});
  for (int i = 0; freer.freed == nullptr && i < 200; ++i) {
    ball.transform().SetPosition({0.02f * static_cast<float>(i), 0, 0});
    world.Step(engine, kStep);
  }
  ASSERT_EQ(freer.freed, &ball);
  Run(0.5f);
  const Vector3 rest = ball.transform().Position();
  EXPECT_LT(std::hypot(rest.x - 2.0f, rest.z), 0.4f) << rest;
  EXPECT_LT(rest.y, -0.2f) << rest;
  Run(2.0f);
  EXPECT_LT(Vector3::Distance(ball.transform().Position(), rest), 1e-3f);
}

TEST_F(Triggers, HiddenBallDoesNotEnter) {
  GameObject& hole = Hole({0, 0, 0});
  GameObject& ball = Ball("Ball", {0, 0, 0});
  ball.SetActive(false);
  Steps(3);
  EXPECT_TRUE(Heard(hole).entered.empty());
  hole.SetActive(false);
  ball.SetActive(true);
  Steps(3);
  EXPECT_TRUE(Heard(hole).entered.empty());
}

struct CapsuleCase {
  const char* name;
  int direction;
  Quaternion rotation;
  float scale;
  float height;
  Vector3 sphereAt;
  bool touches;
  friend void PrintTo(const CapsuleCase& c, std::ostream* out) { *out << c.name; }
};

class CapsuleShape : public PhysicsFixture, public ::testing::WithParamInterface<CapsuleCase> {};

// Radius 0.1 and mostly height 1 (ends 0.4 from the centre), against a sphere of 0.1.
TEST_P(CapsuleShape, TouchesWhereItsAxisLies) {
  const CapsuleCase& c = GetParam();
  GameObject& volume = Make("Volume", {1, 2, 3});
  volume.transform().SetRotation(c.rotation);
  volume.transform().SetLocalScale({c.scale, c.scale, c.scale});
  CapsuleCollider& capsule = volume.AddComponent<CapsuleCollider>();
  capsule.isTrigger = true;
  capsule.radius = 0.1f;
  capsule.height = c.height;
  capsule.direction = c.direction;
  volume.AddComponent<PhysicsRecorder>();
  Ball("Ball", Vector3{1, 2, 3} + c.sphereAt, 0.1f);
  Steps(1);
  EXPECT_EQ(Heard(volume).entered.size(), c.touches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, CapsuleShape,
    ::testing::Values(
        CapsuleCase{"AlongXAtItsEnd", 0, {}, 1, 1, {0.55f, 0, 0}, true},
        CapsuleCase{"AlongXPastItsEnd", 0, {}, 1, 1, {0.65f, 0, 0}, false},
        CapsuleCase{"AlongYBesideIt", 1, {}, 1, 1, {0.55f, 0, 0}, false},
        CapsuleCase{"AlongYAtItsEnd", 1, {}, 1, 1, {0, -0.55f, 0}, true},
        CapsuleCase{"AlongZAtItsSide", 2, {}, 1, 1, {0.15f, 0, -0.3f}, true},
        CapsuleCase{"TurnedXBecomesMinusZ", 0, Quaternion::AngleAxis(90, {0, 1, 0}), 1, 1, {0, 0, -0.55f}, true},
        CapsuleCase{"TurnedXNoLongerX", 0, Quaternion::AngleAxis(90, {0, 1, 0}), 1, 1, {0.55f, 0, 0}, false},
        // Radius 0.2, ends 0.8 from the centre.
        CapsuleCase{"ScaledTwice", 0, {}, 2, 1, {1.05f, 0, 0}, true},
        CapsuleCase{"ScaledTwicePastItsEnd", 0, {}, 2, 1, {1.15f, 0, 0}, false},
        CapsuleCase{"ShorterThanWideIsASphere", 1, {}, 1, 0.1f, {0, 0.195f, 0}, true},
        CapsuleCase{"ShorterThanWidePastIt", 1, {}, 1, 0.1f, {0, 0.21f, 0}, false}),
    ::pellora::testing::CaseName{});

}  // namespace
}  // namespace pellora::testing
