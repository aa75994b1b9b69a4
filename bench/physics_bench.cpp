#include <benchmark/benchmark.h>

#include <memory>

#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_cup.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {

// A board of square tiles, each a two-triangle floor collider, with balls resting on every
// few tiles as the game places them (frozen), and a hole (trigger capsule over a cup) on every
// eighth tile. `droppedBalls` of the balls are dynamic and lie in the cups.
class BenchBoard {
 public:
  BenchBoard(int balls, int tiles, int droppedBalls) {
    Scene& scene = engine_.Scenes().ActiveScene();
    auto floor = std::make_shared<Mesh>();
    floor->vertices = {{-0.5f, -0.2f, -0.5f}, {-0.5f, -0.2f, 0.5f}, {0.5f, -0.2f, 0.5f}, {0.5f, -0.2f, -0.5f}};
    floor->triangles = {0, 1, 2, 0, 2, 3};
    const auto cup = MakeCupMesh({0.46f, 0.46f, 0.3f, 0.04f, 16});
    const int columns = 10;
    const auto at = [&](int index) {
      return Vector3{static_cast<float>(index % columns), 0.0f, static_cast<float>(index / columns)};
    };
    for (int t = 0; t < tiles; ++t) {
      GameObject& tile = scene.CreateObject("Tile");
      tile.transform().SetPosition(at(t));
      if (t % 8 == 3) {
        tile.AddComponent<MeshCollider>().mesh = cup;
        CapsuleCollider& trigger = tile.AddComponent<CapsuleCollider>();
        trigger.isTrigger = true;
        trigger.center = {0, -0.14f, 0};
        trigger.radius = 0.05f;
        trigger.height = 0.3f;
      } else {
        tile.AddComponent<MeshCollider>().mesh = floor;
      }
    }
    for (int b = 0; b < balls; ++b) {
      GameObject& ball = scene.CreateObject("Ball");
      const bool dropped = b < droppedBalls;
      const int tile = dropped ? 8 * b + 3 : (4 * b) % tiles;
      ball.transform().SetPosition(at(tile) + Vector3{0.0f, dropped ? -0.3f : 0.0f, dropped ? 0.0f : 0.5f});
      ball.AddComponent<SphereCollider>().radius = 0.2f;
      ball.AddComponent<Rigidbody>().SetConstraints(dropped ? RigidbodyConstraints::FreezeRotation
                                                            : RigidbodyConstraints::FreezeAll);
    }
    for (int i = 0; i < 10; ++i) world_.Step(engine_, 0.005f);
  }

  void Step() { world_.Step(engine_, 0.005f); }

 private:
  Engine engine_{"/nonexistent"};
  PhysicsWorld world_;
};

// One physics step; arguments are balls, tiles and balls lying in holes.
void BM_PhysicsStep(benchmark::State& state) {
  BenchBoard board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   static_cast<int>(state.range(2)));
  for (auto _ : state) board.Step();
}
BENCHMARK(BM_PhysicsStep)
    ->Args({20, 80, 0})
    ->Args({20, 80, 5})
    ->Args({40, 160, 10})
    ->Args({80, 320, 20})
    ->Args({160, 640, 40})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellora
