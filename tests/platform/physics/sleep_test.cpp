/*
 * Checks that letting bodies sleep does not change the simulation by a single bit. Play builds a
 * Board, lets its ball settle in a cup, notes whether it sleeps, applies a Disturbance and records
 * the positions that follow. Each case is played twice, with sleep allowed and without, and the
 * two traces must match. Both boards therefore have to be built and disturbed in exactly the same
 * order. A last test checks directly that a new velocity wakes the ball.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_cup.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "tests/test_case_names.h"

namespace pellora::testing {
namespace {

constexpr float kStep = 0.005f;
// At 0.005 s a step this is one second to settle, and the steps after it last a second and a half.
// The ball must be asleep by the end of the first part, or the comparison proves nothing about
// sleep.
constexpr int kSettleSteps = 200;
constexpr int kAfterSteps = 300;

// A ball dropped into a cup, a frozen ball beside it that the game may roll, and a second cup.
// The dropped ball hangs under a holder, as the game's balls hang under their level.
struct Board {
  Engine engine{"/nonexistent"};
  PhysicsWorld world;
  GameObject* cup = nullptr;
  GameObject* holder = nullptr;
  GameObject* settled = nullptr;
  GameObject* rolling = nullptr;
  // Counts on across calls to Run, so the first step after settling is number kSettleSteps.
  // Disturbances time themselves by it.
  int step = 0;

  explicit Board(bool allowSleep) {
    world.SetAllowSleep(allowSleep);
    cup = &AddCup({0, 0, 0});
    AddCup({1, 0, 0});
    holder = &engine.Scenes().ActiveScene().CreateObject("Balls");
    settled = &AddBall("Settled", {0.05f, 0.2f, 0.0f}, RigidbodyConstraints::FreezeRotation);
    settled->SetParent(holder);
    // With every axis frozen this ball moves only when a disturbance writes its position.
    rolling = &AddBall("Rolling", {-1, 0.2f, 0}, RigidbodyConstraints::FreezeAll);
  }

  GameObject& AddCup(Vector3 at) {
    GameObject& object = engine.Scenes().ActiveScene().CreateObject("Cup");
    object.transform().SetPosition(at);
    object.AddComponent<MeshFilter>().mesh = MakeCupMesh({});
    object.AddComponent<MeshCollider>();
    return object;
  }
  GameObject& AddBall(const std::string& name, Vector3 at, RigidbodyConstraints constraints) {
    GameObject& object = engine.Scenes().ActiveScene().CreateObject(name);
    object.transform().SetPosition(at);
    object.AddComponent<SphereCollider>().radius = 0.2f;
    object.AddComponent<Rigidbody>().SetConstraints(constraints);
    return object;
  }
  Rigidbody& Body(GameObject& object) { return *object.GetComponent<Rigidbody>(); }

  // Every ball's position, by bits, after each step.
  std::vector<std::uint32_t> Run(int steps, const std::function<void(Board&)>& everyStep) {
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < steps; ++i, ++step) {
      // The change is made before the step, so that same step already has to take it into account.
      // An empty function means there is nothing to do.
      if (everyStep) everyStep(*this);
      world.Step(engine, kStep);
      for (GameObject* ball : {settled, rolling}) {
        const Vector3 p = ball->transform().Position();
        // Bits are stricter than ==, which takes 0.0 and -0.0 as equal. Each step adds six words,
        // three for the settled ball and then three for the rolling one.
        for (float v : {p.x, p.y, p.z}) bits.push_back(std::bit_cast<std::uint32_t>(v));
      }
    }
    return bits;
  }
};

// Either function may be empty; with both empty the ball is just left lying, asleep on one board
// and awake on the other.
struct Disturbance {
  const char* name;
  // Done once, after the ball has settled.
  std::function<void(Board&)> once;
  // Done before every step after that.
  std::function<void(Board&)> everyStep;
  friend void PrintTo(const Disturbance& d, std::ostream* out) { *out << d.name; }
};

// What a board did, one engine at a time.
struct Trace {
  std::vector<std::uint32_t> settling;
  bool asleepWhenDisturbed = false;
  std::vector<std::uint32_t> after;
};

// Takes everything from a fresh board, so nothing carries over from one run to the other.
Trace Play(bool allowSleep, const Disturbance& d) {
  Board board(allowSleep);
  Trace trace;
  trace.settling = board.Run(kSettleSteps, nullptr);
  // Has to be read before the disturbance, which may wake the ball.
  trace.asleepWhenDisturbed = board.world.IsSleeping(board.Body(*board.settled));
  if (d.once) d.once(board);
  trace.after = board.Run(kAfterSteps, d.everyStep);
  return trace;
}

class SleepingBall : public ::testing::TestWithParam<Disturbance> {};

// Sleeping is only ever a shortcut: whatever happens to a ball at rest, and around it, the
// world with sleep gives the very bits of the world without.
TEST_P(SleepingBall, StepsLikeABallThatNeverSleeps) {
  const Trace sleeping = Play(true, GetParam());
  const Trace awake = Play(false, GetParam());
  // Compared apart from the rest, so that a difference made by falling asleep is not mistaken for
  // one made by waking.
  EXPECT_EQ(sleeping.settling, awake.settling);
  // Without these two checks the traces would also match if sleep never set in, or if it could not
  // be turned off.
  EXPECT_TRUE(sleeping.asleepWhenDisturbed);
  EXPECT_FALSE(awake.asleepWhenDisturbed);
  EXPECT_EQ(sleeping.after, awake.after);
}

INSTANTIATE_TEST_SUITE_P(
    Disturbances, SleepingBall,
    ::testing::Values(Disturbance{"Nothing", nullptr, nullptr},
                      Disturbance{"TheGameSetsItsSpeed",
                                  [](Board& b) {
                                    b.Body(*b.settled).velocity = {0.6f, 0.0f, 0.2f};
                                  },
                                  nullptr},
                      Disturbance{"TheGameLiftsIt",
                                  [](Board& b) {
                                    Transform& at = b.settled->transform();
                                    at.SetPosition(at.Position() + Vector3{0.0f, 0.3f, 0.0f});
                                  },
                                  nullptr},
                      Disturbance{"ItIsFrozenAndFreedAgain",
                                  [](Board& b) {
                                    b.Body(*b.settled).SetConstraints(RigidbodyConstraints::FreezeAll);
                                    // Above the second cup, which stands at x = 1, so once freed
                                    // the ball has to find a new place to rest.
                                    b.settled->transform().SetPosition({0.9f, 0.3f, 0.0f});
                                  },
                                  [](Board& b) {
                                    // Steps 200 to 204 run with the ball frozen in the air; it is
                                    // freed just before step 205.
                                    if (b.step != kSettleSteps + 5) return;
                                    b.Body(*b.settled).SetConstraints(RigidbodyConstraints::FreezeRotation);
                                  }},
                      Disturbance{"ItsHolderLiftsIt",
                                  [](Board& b) {
                                    // Only the parent is written here, so the move has to be
                                    // noticed through the ball's world position.
                                    b.holder->transform().SetPosition({0.0f, 0.3f, 0.0f});
                                  },
                                  nullptr},
                      Disturbance{"ItsHolderIsWrittenAsItWas",
                                  [](Board& b) { b.holder->transform().SetPosition(b.holder->transform().Position()); },
                                  nullptr},
                      Disturbance{"GravityTurns",
                                  [](Board& b) {
                                    // Tilts the pull about 39 degrees from straight down, with
                                    // nothing written on the ball itself.
                                    b.world.SetGravity({8.0f, -9.81f, 0.0f});
                                  },
                                  nullptr},
                      Disturbance{"TheCupMoves",
                                  [](Board& b) {
                                    // Only what the ball lies on changes: the cup comes up 0.05
                                    // underneath it.
                                    b.cup->transform().SetPosition({0.0f, 0.05f, 0.0f});
                                  },
                                  nullptr},
                      Disturbance{"ABallDropsOntoIt",
                                  [](Board& b) {
                                    // The new ball is not in the trace; it shows only by what it
                                    // does to the settled one.
                                    b.AddBall("Dropped", {0.1f, 0.8f, 0.0f}, RigidbodyConstraints::FreezeRotation);
                                  },
                                  nullptr},
                      Disturbance{"AFrozenBallRollsAcrossTheCup", nullptr,
                                  [](Board& b) {
                                    // Starts at x = -1 on step 200, is over the first cup's centre
                                    // on step 250 and over the second's on step 300. At this
                                    // height its underside reaches down to -0.15, inside the cup.
                                    const float x = -1.0f + 0.02f * static_cast<float>(b.step - kSettleSteps);
                                    b.rolling->transform().SetPosition({x, 0.05f, 0.0f});
                                  }}),
    ::pellora::testing::CaseName{});

TEST(SleepingBall, WakesWhenTheGameMovesIt) {
  Board board(true);
  board.Run(kSettleSteps, nullptr);
  Rigidbody& body = board.Body(*board.settled);
  ASSERT_TRUE(board.world.IsSleeping(body));
  const float rest = board.settled->transform().Position().y;
  // Writing the field is all the game does; the world has to notice it by itself. One step of
  // gravity takes off about 0.05, so the ball still rises by nearly 0.005.
  body.velocity = {0.0f, 1.0f, 0.0f};
  board.Run(1, nullptr);
  EXPECT_FALSE(board.world.IsSleeping(body));
  EXPECT_GT(board.settled->transform().Position().y, rest);
}

}  // namespace
}  // namespace pellora::testing
