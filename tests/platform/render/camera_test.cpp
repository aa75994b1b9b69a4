#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {

// Screen pixels agree to a thousandth of a pixel.
void ExpectOnScreenAt(Vector3 screen, Vector3 expected) {
  EXPECT_NEAR(screen.x, expected.x, 1e-3f);
  EXPECT_NEAR(screen.y, expected.y, 1e-3f);
  EXPECT_NEAR(screen.z, expected.z, 1e-5f);
}

// The game's camera: above the board, looking down, the board's +z up the screen.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : camera_(engine_.Scenes().ActiveScene().CreateObject("Main Camera").AddComponent<Camera>()) {
    camera_.transform().SetPosition({2, 3, 5});
    camera_.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera_.orthographicSize = 2;
    engine_.GetScreen() = {1080, 1920};
  }

  Engine engine_{"/nonexistent"};
  Camera& camera_;
};

TEST_F(CameraTest, ProjectsTheBoardOntoTheScreen) {
  // Half the view is 2 units high and 2 * 1080 / 1920 = 1.125 units wide.
  const struct {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{2, 0, 5}, {540, 960, 3}}, {{3, 0, 5}, {1020, 960, 3}},    {{2, 0, 6}, {540, 1440, 3}},
      {{2, 0, 3}, {540, 0, 3}},   {{0.875f, 0, 7}, {0, 1920, 3}}, {{2, 1, 5}, {540, 960, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world);
    ExpectOnScreenAt(camera_.WorldToScreenPoint(c.world), c.screen);
    const Vector3 back = camera_.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-5f);
    EXPECT_NEAR(back.y, c.world.y, 1e-5f);
    EXPECT_NEAR(back.z, c.world.z, 1e-5f);
  }
}

TEST_F(CameraTest, FollowsTheScreenSizeAndItsWorldPose) {
  engine_.GetScreen() = {1920, 1080};
  ExpectOnScreenAt(camera_.WorldToScreenPoint({2, 0, 5}), {960, 540, 3});
  // 2 units up the screen is its whole upper half.
  ExpectOnScreenAt(camera_.WorldToScreenPoint({2, 0, 7}), {960, 1080, 3});

  GameObject& rig = engine_.Scenes().ActiveScene().CreateObject("Rig");
  rig.transform().SetPosition({10, 0, 0});
  camera_.gameObject().SetParent(&rig);
  rig.transform().SetPosition({11, 0, 0});
  ExpectOnScreenAt(camera_.WorldToScreenPoint({3, 0, 5}), {960, 540, 3});
}

}  // namespace
}  // namespace pellora
