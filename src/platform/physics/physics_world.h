#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/physics/body_rest.h"
#include "platform/physics/collider.h"
#include "platform/physics/pose_watch.h"
#include "platform/physics/static_grid.h"
#include "platform/physics/touch_memory.h"
#include "platform/physics/world_shape.h"

namespace pellora {

class Engine;
class GameObject;
class Rigidbody;

// Our own small physics: gravity and collision pushes for dynamic spheres, and the contact and
// trigger-entry callbacks. It takes part in the fixed step; the engine calls Step once after
// every pass of fixed-step hooks. Only active objects take part; within a step everything
// goes in the engine's search order, so the same scene gives the same results bit for bit.
// A step costs what moves: shapes are kept while their transforms and fields stay the same,
// pairs of unchanged shapes keep their previous answer, and bodies that came to rest sleep
// until something near them changes.
class PhysicsWorld {
 public:
  void SetGravity(Vector3 gravity) { gravity_ = gravity; }
  // Surfaces closer than this touch; it keeps a resting body's contact from flickering.
  void SetContactOffset(float offset) { contactOffset_ = offset; }
  // A dynamic body whose step left it exactly as it was sleeps, skipped, until something it
  // reads changes; stepping it would give the same bits. Off, every body steps every time.
  void SetAllowSleep(bool allow) { allowSleep_ = allow; }
  bool IsSleeping(const Rigidbody& body) const;

  // Moves the bodies by dt, pushes dynamic spheres out of what they overlap, then reports the
  // contacts and trigger entries that are new since the previous step.
  void Step(Engine& engine, float dt);

 private:
  // What every step reads first, to tell whether anything changed.
  struct Entry {
    Collider* collider = nullptr;
    std::size_t pose = 0;
    // What the shape was built from.
    ShapeInputs inputs;
    bool trigger = false;
    // Never built, or moved by this world since it was: the next step builds it from its
    // transform again, as a shift by small steps rounds differently.
    bool rebuild = true;
    // Built again or moved since the previous step's touch tests.
    bool changed = true;
    Rigidbody* body = nullptr;
    // The body's place in bodies_, if it is an active one.
    std::size_t bodyIndex = NoBody;
    GameObject* object = nullptr;
    WorldShape shape;
    // Holds the mesh of `inputs`, so that its address stays its own.
    std::shared_ptr<const Mesh> mesh;
    // A mesh's world triangles, copied from its collider so that a moving body may carry them,
    // and the boxes of their runs and of each.
    std::vector<Triangle> triangles;
    std::vector<Bounds> runs;
    std::vector<Bounds> boxes;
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

  static constexpr std::size_t NoBody = static_cast<std::size_t>(-1);
  // Something that may reach a sleeping body in this step: a changed shape, which stays put
  // for the rest of the step, or a moving body's shape, which may travel up to `reach`.
  struct Reacher {
    Bounds bounds;
    float reach = 0.0f;
  };
  // Something a sphere touches while its speed is settled, and the normal from it.
  struct Touching {
    std::size_t entry = 0;
    Vector3 normal;
  };

  static bool IsDynamicSphere(const Entry& e);
  bool Asleep(const Entry& e) const { return e.bodyIndex != NoBody && rests_[e.bodyIndex].asleep; }
  // Whether `other` can push `sphere`.
  static bool Counts(const Entry& sphere, const Entry& other);
  static Rigidbody* Partner(const Entry& other);

  void Gather(Engine& engine);
  bool StillGathered() const;
  void Refresh();
  void Build(Entry& e, const ShapeInputs& inputs);
  // Sets candidates_ to the entries, in order, that a shape with `box` may touch within
  // `margin`: the static ones near it and every one with a body.
  void Near(const Bounds& box, float margin);
  void Wake(float dt);
  void WakeBody(std::size_t body);
  // `travel`: twice what the fastest moving body, falling, may cover in this step.
  void AddReacher(const Entry& e, float travel);
  void FallAsleep();
  bool ShapesAsBuilt(std::size_t body) const;
  void Accelerate(float dt);
  void StopAgainstTouching(std::size_t index);
  void Move(float dt);
  void PushOut(std::size_t index);
  void Separate(const Entry& sphere, const Entry& other, Vector3 normal, float depth);
  bool Stop(const Entry& sphere, const Entry& other, Vector3 normal);
  void Shift(Rigidbody& body, Vector3 by);
  void FindNewTouches();
  void TestPair(std::size_t i, std::size_t j);
  void Report();

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  float contactOffset_ = 0.001f;
  // Coulomb friction between a dynamic sphere and what it presses on. Rotation is not
  // simulated, so a sphere slides rather than rolls: it stays put on slopes below
  // atan(friction), 31 degrees.
  float friction_ = 0.6f;
  bool allowSleep_ = true;

  // Looked for again when the engine's active components change, and gathered again when what
  // was found differs.
  std::uint64_t gatheredVersion_ = 0;
  std::vector<Rigidbody*> foundBodies_;
  std::vector<Collider*> foundColliders_;
  std::vector<Ref<Rigidbody>> gatheredBodies_;
  std::vector<Ref<Collider>> gathered_;
  std::vector<Rigidbody*> bodies_;
  // One for each of bodies_.
  std::vector<BodyRest> rests_;
  std::vector<std::size_t> bodyPoses_;
  // What the previous step read of the world; any change wakes every body.
  WorldInputs world_;
  std::vector<Entry> entries_;
  // Places in entries_: those with a body, and the static ones, which the grid holds.
  std::vector<std::size_t> bodied_;
  std::vector<std::size_t> statics_;
  PoseWatch poses_;
  StaticGrid grid_;
  bool gridStale_ = true;
  // The contact offset of the previous touch tests; another one asks every pair again.
  float testedOffset_ = NAN;

  // Kept only to reuse their storage.
  std::vector<StaticGrid::Item> gridItems_;
  std::vector<std::size_t> nearby_;
  std::vector<std::size_t> candidates_;
  std::vector<Touch> newTouches_;
  std::vector<Reacher> reachers_;
  std::vector<Touching> touching_;
  // The entries Refresh found changed, in order.
  std::vector<std::size_t> rebuilt_;
  std::vector<std::size_t> sleepers_;
  std::vector<std::size_t> movers_;

  TouchMemory contacts_;
  TouchMemory triggers_;
};

}  // namespace pellora
