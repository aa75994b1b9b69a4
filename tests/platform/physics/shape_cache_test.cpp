#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/test_case_names.h"

namespace pellora::testing {
namespace {

// A flat square facing up, `half` wide each way around `centre`.
std::shared_ptr<const Mesh> Square(Vector3 centre, float half) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {centre + Vector3{-half, 0, -half}, centre + Vector3{-half, 0, half},
                    centre + Vector3{half, 0, half}, centre + Vector3{half, 0, -half}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

GameObject& Listener(Scene& scene, const char* name, Vector3 at) {
  GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(at);
  object.AddComponent<PhysicsRecorder>();
  return object;
}

GameObject& ChildListener(GameObject& parent, Vector3 local) {
  GameObject& child = parent.AddChild(std::make_unique<GameObject>("Thing"));
  child.transform().SetLocalPosition(local);
  child.AddComponent<PhysicsRecorder>();
  return child;
}

// A static collider that does not touch the ball at the origin until `change` is made between
// two steps; a world that kept its old shape would miss the touch.
struct ChangeCase {
  const char* name;
  std::function<GameObject&(Scene&)> make;
  std::function<void(GameObject&)> change;
  bool becomesTrigger = false;
  bool touchesFromTheStart = false;
  friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }
};

class ShapeChange : public PhysicsFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ShapeChange, IsSeenAtTheNextStep) {
  const ChangeCase& c = GetParam();
  GameObject& ball = Ball("Ball", {0, 0, 0});
  GameObject& thing = c.make(engine.Scenes().ActiveScene());
  Steps(3);
  ASSERT_EQ(Heard(thing).contacts.size(), c.touchesFromTheStart ? 1u : 0u);
  ASSERT_TRUE(Heard(thing).entered.empty());
  Heard(thing).contacts.clear();

  c.change(thing);
  Steps(1);
  if (c.becomesTrigger) {
    EXPECT_EQ(Heard(thing).entered, std::vector<const Collider*>{ball.GetComponent<SphereCollider>()});
  } else {
    EXPECT_EQ(Heard(thing).contacts, std::vector<std::string>{"Ball"});
  }
}

GameObject& FarSphere(Scene& scene) {
  GameObject& thing = Listener(scene, "Thing", {1, 0, 0});
  thing.AddComponent<SphereCollider>().radius = 0.2f;
  return thing;
}

GameObject& SphereUnderParent(Scene& scene, Vector3 parentAt, Vector3 local, float radius) {
  GameObject& thing = ChildListener(scene.CreateObject("Parent"), local);
  thing.Parent()->transform().SetPosition(parentAt);
  thing.AddComponent<SphereCollider>().radius = radius;
  return thing;
}

// Radius 0.1 at x = 1; along x and 2 long, its end reaches the ball's surface.
GameObject& Capsule(Scene& scene, int direction, float height) {
  GameObject& thing = Listener(scene, "Thing", {1, 0, 0});
  CapsuleCollider& capsule = thing.AddComponent<CapsuleCollider>();
  capsule.radius = 0.1f;
  capsule.height = height;
  capsule.direction = direction;
  return thing;
}

// A mesh collider on its filter's square, out of the listener's reach.
GameObject& FarMeshSquare(Scene& scene) {
  GameObject& thing = Listener(scene, "Thing", {});
  thing.AddComponent<MeshFilter>().mesh = Square({3, 0, 0}, 0.5f);
  thing.AddComponent<MeshCollider>();
  return thing;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShapeChange,
    ::testing::Values(ChangeCase{"MovedByItsTransform", FarSphere,
                                 [](GameObject& thing) {
                                   thing.transform().SetPosition({0.3f, 0, 0});
                                 }},
                      ChangeCase{"ParentMoved",
                                 [](Scene& s) -> GameObject& {
                                   return SphereUnderParent(s, {1, 0, 0}, {}, 0.2f);
                                 },
                                 [](GameObject& thing) {
                                   thing.Parent()->transform().SetPosition({0.3f, 0, 0});
                                 }},
                      ChangeCase{"ParentScaled",
                                 [](Scene& s) -> GameObject& {
                                   return SphereUnderParent(s, {0.5f, 0, 0}, {}, 0.1f);
                                 },
                                 [](GameObject& thing) {
                                   thing.Parent()->transform().SetLocalScale({3, 3, 3});
                                 }},
                      // +90 degrees about y turns +x into -z.
                      ChangeCase{"ParentTurned",
                                 [](Scene& s) -> GameObject& {
                                   return SphereUnderParent(s, {0, 0, 1}, {1, 0, 0}, 0.2f);
                                 },
                                 [](GameObject& thing) {
                                   thing.Parent()->transform().SetRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
                                 }},
                      ChangeCase{"RadiusGrown", FarSphere,
                                 [](GameObject& thing) { thing.GetComponent<SphereCollider>()->radius = 0.85f; }},
                      ChangeCase{"CentreMoved", FarSphere,
                                 [](GameObject& thing) {
                                   thing.GetComponent<SphereCollider>()->center = {-0.7f, 0, 0};
                                 }},
                      ChangeCase{"CapsuleTurned", [](Scene& s) -> GameObject& { return Capsule(s, 1, 2.0f); },
                                 [](GameObject& thing) { thing.GetComponent<CapsuleCollider>()->direction = 0; }},
                      ChangeCase{"CapsuleLengthened", [](Scene& s) -> GameObject& { return Capsule(s, 0, 0.4f); },
                                 [](GameObject& thing) { thing.GetComponent<CapsuleCollider>()->height = 2.0f; }},
                      ChangeCase{"FilterMeshReplaced", FarMeshSquare,
                                 [](GameObject& thing) {
                                   thing.GetComponent<MeshFilter>()->mesh = Square({0, -0.1f, 0}, 0.5f);
                                 }},
                      ChangeCase{"ColliderMeshSet", FarMeshSquare,
                                 [](GameObject& thing) {
                                   thing.GetComponent<MeshCollider>()->mesh = Square({0, -0.1f, 0}, 0.5f);
                                 }},
                      ChangeCase{"FilterAdded",
                                 [](Scene& s) -> GameObject& {
                                   GameObject& thing = Listener(s, "Thing", {});
                                   thing.AddComponent<MeshCollider>();
                                   return thing;
                                 },
                                 [](GameObject& thing) {
                                   thing.AddComponent<MeshFilter>().mesh = Square({0, -0.1f, 0}, 0.5f);
                                 }},
                      ChangeCase{"ColliderAdded",
                                 [](Scene& s) -> GameObject& {
                                   return Listener(s, "Thing", {0.3f, 0, 0});
                                 },
                                 [](GameObject& thing) { thing.AddComponent<SphereCollider>().radius = 0.2f; }},
                      // Touching all along, first as a solid: only the entry is new.
                      ChangeCase{"MadeATrigger",
                                 [](Scene& s) -> GameObject& {
                                   GameObject& thing = Listener(s, "Thing", {0.3f, 0, 0});
                                   thing.AddComponent<SphereCollider>().radius = 0.2f;
                                   return thing;
                                 },
                                 [](GameObject& thing) { thing.GetComponent<SphereCollider>()->isTrigger = true; },
                                 true, true}),
    ::pellora::testing::CaseName{});

// A pair neither of whose shapes changes keeps its answer; it must still be known as touching
// when one of them moves again.
TEST_F(PhysicsFixture, TouchKeptThroughQuietStepsIsNotNewWhenOneMoves) {
  GameObject& a = Ball("A", {0, 0, 0});
  GameObject& b = Ball("B", {0.3f, 0, 0});
  GameObject& c = Ball("C", {5, 0, 0});
  Ball("D", {5.3f, 0, 0});
  for (int i = 0; i < 12; ++i) {
    if (i % 3 == 0) a.transform().SetPosition({0.001f * static_cast<float>(i), 0, 0});
    if (i % 4 == 0) c.transform().SetPosition({5.0f + 0.001f * static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_EQ(Heard(a).contacts, std::vector<std::string>{"B"});
  EXPECT_EQ(Heard(b).contacts, std::vector<std::string>{"A"});
  EXPECT_EQ(Heard(c).contacts, std::vector<std::string>{"D"});
}

TEST_F(PhysicsFixture, NewContactOffsetAsksEveryPairAgain) {
  GameObject& a = Ball("A", {0, 0, 0});
  Ball("B", {0.405f, 0, 0});
  Steps(2);
  ASSERT_TRUE(Heard(a).contacts.empty());
  world.SetContactOffset(0.01f);
  Steps(1);
  EXPECT_EQ(Heard(a).contacts, std::vector<std::string>{"B"});
}

// Far-apart colliders and one far bigger than the rest, which the grid cannot place in a few
// cells: a ball must still meet each of them.
TEST_F(PhysicsFixture, FarApartAndHugeCollidersAreAllFound) {
  GameObject& floor = Make("Floor", {0, 0, 0});
  floor.AddComponent<MeshCollider>().mesh = Square({0, -0.5f, 0}, 1000.0f);
  for (int i = 0; i < 200; ++i) {
    GameObject& rock = Make("Rock" + std::to_string(i), {10.0f * static_cast<float>(i), 3, 0});
    rock.AddComponent<SphereCollider>().radius = 0.2f;
  }
  GameObject& dropped = Ball("Dropped", {734.5f, 0, 7}, 0.2f, RigidbodyConstraints::FreezeRotation);
  GameObject& placed = Ball("Placed", {1990.3f, 3, 0});
  Run(1.0f);
  EXPECT_NEAR(dropped.transform().Position().y, -0.3f, 0.01f);
  EXPECT_EQ(Heard(dropped).contacts, std::vector<std::string>{"Floor"});
  EXPECT_EQ(Heard(placed).contacts, std::vector<std::string>{"Rock199"});
}

// A dynamic body carries its mesh: the falling triangles must meet what lies below them.
TEST_F(PhysicsFixture, MeshCarriedByAFallingBodyTouchesWhatItFallsOnto) {
  GameObject& tray = Make("Tray", {0, 1, 0});
  tray.AddComponent<MeshCollider>().mesh = Square({}, 0.5f);
  tray.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
  GameObject& post = Make("Post", {0, 0, 0});
  post.AddComponent<SphereCollider>().radius = 0.2f;
  post.AddComponent<PhysicsRecorder>();
  int steps = 0;
  while (Heard(post).contacts.empty() && steps < 200) {
    Steps(1);
    ++steps;
  }
  ASSERT_EQ(Heard(post).contacts, std::vector<std::string>{"Tray"});
  const float y = tray.transform().Position().y;
  EXPECT_LT(y, 0.2f + 0.001f);
  EXPECT_GT(y, 0.2f - 9.81f * kStep * kStep * static_cast<float>(steps + 1));
}

// Moving an object under another leaves the list of the world's components in the same order
// here, so only where the object now hangs tells the world that the collider has a body: two
// static colliders are never tested against each other.
TEST_F(PhysicsFixture, AColliderMovedUnderABodyIsCarriedByIt) {
  GameObject& carrier = Ball("Carrier", {0, 0, 0});
  GameObject& thing = Make("Thing", {3, 0, 0});
  thing.AddComponent<SphereCollider>().radius = 0.2f;
  thing.AddComponent<PhysicsRecorder>();
  GameObject& post = Make("Post", {3.3f, 0, 0});
  post.AddComponent<SphereCollider>().radius = 0.2f;
  Steps(2);
  ASSERT_TRUE(Heard(thing).contacts.empty());

  thing.SetParent(&carrier);
  Steps(1);
  EXPECT_EQ(Heard(thing).contacts, std::vector<std::string>{"Post"});
}

// Panels, sparks and shadows come and go while balls lie in their holes: none of it is the
// world's, so a ball asleep stays asleep and a touch kept is not new.
TEST_F(PhysicsFixture, ObjectsWithoutPhysicsComingAndGoingChangeNothing) {
  GameObject& cup = Cup("Cup", {0, 0, 0}, {});
  GameObject& ball = Ball("Ball", {0.05f, 0.2f, 0}, 0.2f, RigidbodyConstraints::FreezeRotation);
  Run(1.0f);
  Rigidbody& body = *ball.GetComponent<Rigidbody>();
  ASSERT_TRUE(world.IsSleeping(body));
  ASSERT_EQ(Heard(cup).contacts, std::vector<std::string>{"Ball"});

  GameObject& shadow = Make("Shadow", {});
  for (int i = 0; i < 6; ++i) {
    shadow.SetActive(i % 2 == 1);
    Make("Spark" + std::to_string(i), {});
    Steps(1);
    EXPECT_TRUE(world.IsSleeping(body)) << "step " << i;
  }
  EXPECT_EQ(Heard(cup).contacts, std::vector<std::string>{"Ball"});
}

}  // namespace
}  // namespace pellora::testing
