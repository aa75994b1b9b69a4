/*
 * Gives physics tests a scene, a world and short ways to fill and step them. Make creates a bare
 * object, and Ball and Cup add colliders and a PhysicsRecorder to it; Steps and Run then advance
 * the world, which calls the recorder, and Heard reads back what it stored.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_cup.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace pellora::testing {

// Remembers what the physics world told its object.
class PhysicsRecorder : public Component {
 public:
  void OnContact(GameObject& other) override { contacts.push_back(other.Name()); }
  // Keeps the address only, so an entry may be followed just while that collider exists.
  void OnTriggerEnter(Collider& other) override { entered.push_back(&other); }

  std::vector<std::string> contacts;
  std::vector<const Collider*> entered;
};

// Objects in a bare scene and a world stepped by hand at the game's fixed step.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.005f;

  GameObject& Make(const std::string& name, Vector3 position) {
    GameObject& object = engine.Scenes().ActiveScene().CreateObject(name);
    object.transform().SetPosition(position);
    return object;
  }

  // A ball as the game places it: every position axis frozen until it drops.
  GameObject& Ball(const std::string& name, Vector3 position, float radius = 0.2f,
                   RigidbodyConstraints constraints = RigidbodyConstraints::FreezeAll) {
    GameObject& object = Make(name, position);
    object.AddComponent<SphereCollider>().radius = radius;
    object.AddComponent<Rigidbody>().SetConstraints(constraints);
    object.AddComponent<PhysicsRecorder>();
    return object;
  }

  GameObject& Cup(const std::string& name, Vector3 position, const CupShape& shape, float scale = 1.0f) {
    GameObject& object = Make(name, position);
    object.transform().SetLocalScale({scale, scale, scale});
    object.AddComponent<MeshFilter>().mesh = MakeCupMesh(shape);
    // Given no mesh of its own, so it collides with the one in the MeshFilter.
    object.AddComponent<MeshCollider>();
    object.AddComponent<PhysicsRecorder>();
    return object;
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Step(engine, kStep);
  }
  // Rounded rather than cut off, because a quotient such as 0.5 / 0.005 may land just under 100 in
  // floats and lose a step.
  void Run(float seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }

  // The object must carry a PhysicsRecorder, as those from Ball and Cup do; one from Make alone
  // has none to dereference.
  static PhysicsRecorder& Heard(GameObject& object) { return *object.GetComponent<PhysicsRecorder>(); }

  // Declared before the world, so the world is destroyed first, while the engine still exists.
  Engine engine{"/nonexistent"};
  PhysicsWorld world;
};

}  // namespace pellora::testing
