#pragma once

#include <cstdint>

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/physics/shape_pool.h"
#include "platform/physics/touch_memory.h"
#include "platform/physics/world_shape.h"

namespace pellora {

class Collider;
class Engine;
class GameObject;
class Rigidbody;

// Our own small physics: gravity and collision pushes for dynamic spheres, and the contact and
// trigger-entry callbacks. It takes part in the fixed step; the engine calls Step once after
// every pass of fixed-step hooks. Only active objects take part; within a step everything
// goes in the engine's search order, so the same scene gives the same results bit for bit.
class PhysicsWorld {
 public:
  Vector3 Gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity) { gravity_ = gravity; }
  // Surfaces closer than this touch; it keeps a resting body's contact from flickering.
  float ContactOffset() const { return contactOffset_; }
  void SetContactOffset(float offset) { contactOffset_ = offset; }
  // Coulomb friction between a dynamic sphere and what it presses on. Rotation is not
  // simulated, so a sphere slides rather than rolls: it stays put on slopes below
  // atan(friction), 31 degrees at the default.
  float Friction() const { return friction_; }
  void SetFriction(float friction) { friction_ = friction; }

  // Moves the bodies by dt, pushes dynamic spheres out of what they overlap, then reports the
  // contacts and trigger entries that are new since the previous step.
  void Step(Engine& engine, float dt);

 private:
  struct Entry {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    GameObject* object = nullptr;
    WorldShape shape;
  };
  // Weak handles: a callback may take any of these objects away before the next is reported.
  struct Touch {
    // The places of the pair in this step's entries, which order the reports.
    std::size_t firstEntry = 0;
    std::size_t secondEntry = 0;
    bool trigger = false;
    // For a trigger entry: the trigger, then the collider entering it.
    Ref<Collider> first;
    Ref<Collider> second;
  };

  static bool IsDynamicSphere(const Entry& e);
  // Whether `other` can push `sphere`.
  static bool Counts(const Entry& sphere, const Entry& other);
  static Rigidbody* Partner(const Entry& other);

  void Gather(Engine& engine);
  void BuildShapes();
  void Accelerate(float dt);
  void StopAgainstTouching(std::size_t index);
  void Move(float dt);
  void PushOut(std::size_t index);
  void Separate(const Entry& sphere, const Entry& other, Vector3 normal, float depth);
  bool Stop(const Entry& sphere, const Entry& other, Vector3 normal);
  void Shift(Rigidbody& body, Vector3 by);
  void FindNewTouches();
  void Report();

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  float contactOffset_ = 0.001f;
  float friction_ = 0.6f;

  // Rebuilt at every step; kept to reuse their storage.
  std::uint64_t gatheredVersion_ = 0;
  std::vector<Rigidbody*> bodies_;
  std::vector<Entry> entries_;
  ShapePool pool_;
  std::vector<Touch> newTouches_;

  TouchMemory contacts_;
  TouchMemory triggers_;
};

}  // namespace pellora
