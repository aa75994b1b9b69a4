/*
 * Runs one crowded scene twice and demands identical float bits for every ball. RunScenario builds
 * its own engine and world on each call, so nothing carries over from the first run to the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "tests/platform/physics/physics_fixture.h"

namespace pellora::testing {
namespace {

// Balls dropped at staggered places into two cups and onto each other; the bits of every
// position after two seconds.
std::vector<std::uint32_t> RunScenario() {
  Engine engine{"/nonexistent"};
  PhysicsWorld world;
  Scene& scene = engine.Scenes().ActiveScene();
  for (int cup = 0; cup < 2; ++cup) {
    GameObject& object = scene.CreateObject("Cup");
    object.transform().SetPosition({static_cast<float>(cup), 0, 0});
    // Each cup reaches 0.45 + 0.3 = 0.75 from its centre, so the rims of these two, 1 apart,
    // overlap.
    object.AddComponent<MeshCollider>().mesh = MakeCupMesh({0.45f, 0.2f, 0.4f, 0.3f, 12});
  }
  std::vector<GameObject*> balls;
  for (int i = 0; i < 6; ++i) {
    GameObject& ball = scene.CreateObject("Ball");
    // Neighbours are 0.17 apart in x, less than the 0.24 diameter, but at least 0.25 apart in
    // height, so no two balls overlap at the start.
    ball.transform().SetPosition({0.17f * static_cast<float>(i), 0.3f + 0.25f * static_cast<float>(i % 3), 0.03f * i});
    ball.AddComponent<SphereCollider>().radius = 0.12f;
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    body.mass = 1.0f + 0.5f * static_cast<float>(i);
    balls.push_back(&ball);
  }
  for (int step = 0; step < 400; ++step) world.Step(engine, 0.005f);

  std::vector<std::uint32_t> bits;
  for (const GameObject* ball : balls) {
    const Vector3 p = ball->transform().Position();
    for (float f : {p.x, p.y, p.z}) {
      std::uint32_t b = 0;
      // Copying the bits makes the comparison exact, and even 0 and -0 differ.
      std::memcpy(&b, &f, sizeof b);
      bits.push_back(b);
    }
  }
  return bits;
}

TEST(PhysicsDeterminism, SameSceneSameBits) {
  const std::vector<std::uint32_t> first = RunScenario();
  EXPECT_EQ(RunScenario(), first);
}

}  // namespace
}  // namespace pellora::testing
