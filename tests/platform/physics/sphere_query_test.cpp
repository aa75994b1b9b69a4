#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_query.h"
#include "platform/render/mesh_cup.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace pellora::testing {
namespace {

std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// A mesh whose triangles and runs of them are boxed must answer exactly as one looked at whole,
// wherever the ball is: the boxes only ever pass over triangles that could not have answered. The game's
// cup, near the origin and far from it, where a float's rounding is coarser.
TEST(SphereQuery, BoxedRunsAnswerAsTheWholeMesh) {
  for (const Vector3 at : {Vector3{0.3f, 0.0f, -0.2f}, Vector3{1000.0f, 2.0f, -3000.0f}}) {
    Engine engine{"/nonexistent"};
    GameObject& cup = engine.Scenes().ActiveScene().CreateObject("Cup");
    cup.transform().SetPosition(at);
    cup.AddComponent<MeshFilter>().mesh = MakeCupMesh({0.45f, 0.45f, 0.7f, 0.05f, 24});
    const WorldShape whole = cup.AddComponent<MeshCollider>().BuildWorldShape();
    ASSERT_EQ(whole.runs, nullptr);
    ASSERT_EQ(whole.boxes, nullptr);
    std::vector<Bounds> runs;
    BoxRuns(whole.triangles, whole.triangleCount, runs);
    std::vector<Bounds> boxes;
    BoxEach(whole.triangles, whole.triangleCount, boxes);
    WorldShape boxed = whole;
    boxed.runs = runs.data();
    boxed.boxes = boxes.data();

    constexpr float radius = 0.225f;
    constexpr float offset = 0.001f;
    int touching = 0;
    for (int x = -30; x <= 30; x += 2) {
      for (int y = -40; y <= 12; y += 2) {
        for (int z = -30; z <= 30; z += 4) {
          const Vector3 centre = at + Vector3{0.025f * static_cast<float>(x), 0.02f * static_cast<float>(y),
                                              0.025f * static_cast<float>(z)};
          const bool within = SphereWithin(centre, radius, whole, offset);
          ASSERT_EQ(SphereWithin(centre, radius, boxed, offset), within)
              << centre.x << " " << centre.y << " " << centre.z;
          touching += within ? 1 : 0;
          for (const float reach : {radius, radius + offset}) {
            const SphereGap expected = GapToShape(centre, radius, whole, reach);
            const SphereGap got = GapToShape(centre, radius, boxed, reach);
            if (expected.distance >= reach - radius) continue;
            ASSERT_EQ(Bits(got.distance), Bits(expected.distance)) << centre.x << " " << centre.y << " " << centre.z;
            for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
              ASSERT_EQ(Bits(got.normal.*axis), Bits(expected.normal.*axis));
            }
          }
        }
      }
    }
    EXPECT_GT(touching, 300) << "the grid of balls should reach the cup";
  }
}

}  // namespace
}  // namespace pellora::testing
