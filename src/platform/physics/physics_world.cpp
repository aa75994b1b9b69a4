#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_query.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

// Sections: gathering; bodies at rest; settling speeds and moving; pushing dynamic spheres
// out; finding new touches; the callbacks.

namespace pellora {
namespace {

// Corners (a floor and a wall) need two pushes; more rarely helps at our speeds.
constexpr int kSolverIterations = 4;

bool Live(const Component& component) {
  return component.Created() && component.gameObject().ActiveInHierarchy() &&
         !component.gameObject().MarkedForDestroy();
}

// Hooks may hide objects, add components or even unload the scene, so the receivers are
// taken up front and each is checked again just before its call.
template <typename Hook>
void Deliver(GameObject& receiver, const Ref<Collider>& other, Hook hook) {
  std::vector<Ref<Component>> components;
  components.reserve(receiver.Components().size());
  for (const auto& c : receiver.Components()) components.emplace_back(c.get());
  for (const Ref<Component>& c : components) {
    if (c && other && Live(*c) && Live(*other)) hook(*c, *other);
  }
}

}  // namespace

// Speeds are settled against what a sphere already touches before anything moves: a sphere
// resting on a slope then stays put, where correcting positions alone would let each step's
// fall creep it down the slope. The pushes after the move catch what it newly runs into.
void PhysicsWorld::Step(Engine& engine, float dt) {
  Gather(engine);
  Refresh();
  Wake(dt);
  Accelerate(dt);
  // Nothing until the callbacks wakes a body or makes a sphere dynamic.
  movers_.clear();
  for (std::size_t i : bodied_) {
    if (IsDynamicSphere(entries_[i]) && !Asleep(entries_[i])) movers_.push_back(i);
  }
  for (std::size_t i : movers_) StopAgainstTouching(i);
  Move(dt);
  for (std::size_t i : movers_) PushOut(i);
  FindNewTouches();
  // Before the callbacks, so that what they change wakes the body at the next step.
  FallAsleep();
  Report();
}

bool PhysicsWorld::IsDynamicSphere(const Entry& e) {
  return e.shape.kind == WorldShape::Kind::Sphere && !e.collider->isTrigger && e.body != nullptr && e.body->Moves();
}

void PhysicsWorld::Gather(Engine& engine) {
  // The bodies and colliders change only when the set of active components does.
  const std::uint64_t version = engine.ActiveComponentsVersion();
  if (version == gatheredVersion_) return;
  gatheredVersion_ = version;
  const auto notCreated = [](const Component* c) { return !c->Created(); };
  foundBodies_ = engine.FindObjectsOfType<Rigidbody>();
  std::erase_if(foundBodies_, notCreated);
  foundColliders_ = engine.FindObjectsOfType<Collider>();
  std::erase_if(foundColliders_, notCreated);
  // Most changes (a panel shown, a spark made, a shadow hidden) leave the world's own as they
  // were: then every shape, answer and sleeping body stays.
  if (StillGathered()) return;

  bodies_ = foundBodies_;
  rests_.assign(bodies_.size(), BodyRest{});
  entries_.clear();
  bodied_.clear();
  statics_.clear();
  poses_.Clear();
  gridStale_ = true;
  gathered_.assign(foundColliders_.begin(), foundColliders_.end());
  gatheredBodies_.assign(foundBodies_.begin(), foundBodies_.end());
  for (Collider* collider : foundColliders_) {
    Entry& e = entries_.emplace_back();
    e.collider = collider;
    e.body = collider->AttachedRigidbody();
    e.object = &collider->gameObject();
    e.pose = poses_.Watch(*e.object);
    (e.body != nullptr ? bodied_ : statics_).push_back(entries_.size() - 1);
  }
  for (std::size_t i : bodied_) {
    Entry& e = entries_[i];
    const auto found = std::find(bodies_.begin(), bodies_.end(), e.body);
    if (found != bodies_.end()) e.bodyIndex = static_cast<std::size_t>(found - bodies_.begin());
  }
  bodyPoses_.clear();
  for (const Rigidbody* body : bodies_) bodyPoses_.push_back(poses_.Watch(body->gameObject()));
}

// The same components, none of them gone (a new one may live at a dead one's address), on
// objects under the same parents, so every collider has the body it had.
bool PhysicsWorld::StillGathered() const {
  const auto same = [](const auto& found, const auto& gathered) {
    if (found.size() != gathered.size()) return false;
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (gathered[i].Get() != found[i]) return false;
    }
    return true;
  };
  return same(foundBodies_, gatheredBodies_) && same(foundColliders_, gathered_) && poses_.InPlace();
}

// A shape is built again only when its transforms or its fields changed, or this world moved
// it; everything it is made from is compared, so a kept shape is the one a build would make.
void PhysicsWorld::Refresh() {
  poses_.Update();
  rebuilt_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const ShapeInputs inputs = e.collider->Inputs();
    e.changed = e.rebuild || poses_.Changed(e.pose) || !(inputs == e.inputs) || e.collider->isTrigger != e.trigger;
    if (!e.changed) continue;
    rebuilt_.push_back(i);
    Build(e, inputs);
    if (e.body == nullptr) gridStale_ = true;
  }
  if (!gridStale_) return;
  gridStale_ = false;
  gridItems_.clear();
  for (std::size_t i : statics_) gridItems_.push_back({i, entries_[i].shape.bounds});
  grid_.Build(gridItems_);
}

void PhysicsWorld::Build(Entry& e, const ShapeInputs& inputs) {
  e.shape = e.collider->BuildWorldShape();
  e.inputs = inputs;
  e.trigger = e.collider->isTrigger;
  e.rebuild = false;
  if (e.shape.kind != WorldShape::Kind::Mesh) return;
  e.triangles.assign(e.shape.triangles, e.shape.triangles + e.shape.triangleCount);
  e.shape.triangles = e.triangles.data();
  BoxRuns(e.triangles.data(), e.triangles.size(), e.runs);
  e.shape.runs = e.runs.data();
  BoxEach(e.triangles.data(), e.triangles.size(), e.boxes);
  e.shape.boxes = e.boxes.data();
  e.mesh = static_cast<const MeshCollider*>(e.collider)->ShapeMesh();
}

void PhysicsWorld::Near(const Bounds& box, float margin) {
  grid_.Query(box, margin, nearby_);
  candidates_.clear();
  std::merge(nearby_.begin(), nearby_.end(), bodied_.begin(), bodied_.end(), std::back_inserter(candidates_));
}

// Bodies at rest ------------------------------------------------------------------------------

// A sleeping body wakes when anything it reads may differ from the step it fell asleep in: the
// world's settings, its own fields or shapes, or a shape that changed or moves within reach of
// it. A woken body moves in turn, so it may reach and wake others.
void PhysicsWorld::Wake(float dt) {
  const WorldInputs world = WorldInputs::Of(gravity_, friction_, contactOffset_, dt);
  const bool worldChanged = !(world == world_);
  world_ = world;
  bool anyAsleep = false;
  for (std::size_t b = 0; b < bodies_.size(); ++b) {
    BodyRest& rest = rests_[b];
    rest.shifted = false;
    rest.moves = bodies_[b]->Moves();
    // The game places a body that does not move; there is nothing to skip.
    if (!rest.moves) {
      rest.asleep = false;
      continue;
    }
    const BodyInputs inputs = rest.asleep && !poses_.Changed(bodyPoses_[b])
                                  ? BodyInputs::InPlace(*bodies_[b], rest.inputs)
                                  : BodyInputs::Of(*bodies_[b]);
    if (rest.asleep && (!allowSleep_ || worldChanged || !(inputs == rest.inputs))) rest.asleep = false;
    if (!rest.asleep) rest.inputs = inputs;
    anyAsleep = anyAsleep || rest.asleep;
  }
  if (!anyAsleep) return;
  sleepers_.clear();
  for (std::size_t i : bodied_) {
    const Entry& e = entries_[i];
    if (!Asleep(e)) continue;
    if (e.changed) {
      WakeBody(e.bodyIndex);
    } else {
      sleepers_.push_back(i);
    }
  }
  if (sleepers_.empty()) return;

  float fastest = 0.0f;
  for (std::size_t b = 0; b < bodies_.size(); ++b) {
    if (!rests_[b].asleep && rests_[b].moves) fastest = std::max(fastest, bodies_[b]->velocity.Magnitude());
  }
  const float travel = 2.0f * (fastest + gravity_.Magnitude() * dt) * dt;
  // The changed shapes, then the moving bodies': the sleepers woken do not depend on the order.
  reachers_.clear();
  for (std::size_t i : rebuilt_) {
    if (!Asleep(entries_[i])) AddReacher(entries_[i], travel);
  }
  for (std::size_t i : bodied_) {
    if (!entries_[i].changed && !Asleep(entries_[i])) AddReacher(entries_[i], travel);
  }
  for (std::size_t looked = 0; looked < reachers_.size(); ++looked) {
    const Reacher reacher = reachers_[looked];
    for (std::size_t i : sleepers_) {
      const Entry& e = entries_[i];
      if (!Asleep(e) || !e.shape.bounds.Overlaps(reacher.bounds, reacher.reach + contactOffset_)) continue;
      WakeBody(e.bodyIndex);
      for (std::size_t j : bodied_) {
        if (entries_[j].bodyIndex == e.bodyIndex) AddReacher(entries_[j], travel);
      }
    }
  }
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
  const auto found = std::find(bodies_.begin(), bodies_.end(), &body);
  return found != bodies_.end() && rests_[static_cast<std::size_t>(found - bodies_.begin())].asleep;
}

void PhysicsWorld::WakeBody(std::size_t body) {
  rests_[body].asleep = false;
  rests_[body].inputs = BodyInputs::Of(*bodies_[body]);
}

// A moving body's reach in one step is twice what the fastest body, falling for the step, could
// cover, plus its own diameter for the pushes: a sphere moves less than its radius in a step, or
// it would pass through things.
void PhysicsWorld::AddReacher(const Entry& e, float travel) {
  const bool moves = e.bodyIndex != NoBody && rests_[e.bodyIndex].moves;
  if (!e.changed && !moves) return;
  float reach = 0.0f;
  if (moves) {
    reach = travel;
    if (e.shape.kind == WorldShape::Kind::Sphere) reach += 2.0f * e.shape.radius;
  }
  reachers_.push_back({e.shape.bounds, reach});
}

// A speed too small to change the position still shifts the body's shapes each step; such a
// body is at rest once its shapes are the ones a build from its transform makes, which is what
// the next step would have rebuilt them to.
void PhysicsWorld::FallAsleep() {
  if (!allowSleep_) return;
  for (std::size_t b = 0; b < bodies_.size(); ++b) {
    BodyRest& rest = rests_[b];
    if (rest.asleep || !rest.moves || !(BodyInputs::Of(*bodies_[b]) == rest.inputs)) continue;
    if (rest.shifted && !ShapesAsBuilt(b)) continue;
    rest.asleep = true;
    for (std::size_t i : bodied_) {
      if (entries_[i].bodyIndex == b) entries_[i].rebuild = false;
    }
  }
}

bool PhysicsWorld::ShapesAsBuilt(std::size_t body) const {
  for (std::size_t i : bodied_) {
    const Entry& e = entries_[i];
    if (e.bodyIndex == body && !Identical(e.shape, e.collider->BuildWorldShape())) return false;
  }
  return true;
}

// Settling speeds and moving ---------------------------------------------------------------

void PhysicsWorld::Accelerate(float dt) {
  for (std::size_t b = 0; b < bodies_.size(); ++b) {
    Rigidbody* body = bodies_[b];
    if (!rests_[b].moves || rests_[b].asleep) continue;
    if (body->useGravity) body->velocity += gravity_ * dt;
    body->velocity = Vector3::Scale(body->velocity, body->FreeAxes());
  }
}

void PhysicsWorld::Move(float dt) {
  // A frozen body is never written, so the position the game gave it stays exact.
  for (std::size_t b = 0; b < bodies_.size(); ++b) {
    if (rests_[b].moves && !rests_[b].asleep) Shift(*bodies_[b], bodies_[b]->velocity * dt);
  }
}

bool PhysicsWorld::Counts(const Entry& sphere, const Entry& other) {
  if (&sphere == &other || other.collider->isTrigger || other.object == sphere.object) return false;
  return other.body == nullptr || other.body != sphere.body;
}

// Only speeds change here, so what the sphere touches, and where, is found once.
void PhysicsWorld::StopAgainstTouching(std::size_t index) {
  const Entry& sphere = entries_[index];
  Near(sphere.shape.bounds, contactOffset_);
  touching_.clear();
  for (std::size_t j : candidates_) {
    const Entry& other = entries_[j];
    if (!Counts(sphere, other) || !sphere.shape.bounds.Overlaps(other.shape.bounds, contactOffset_)) continue;
    const SphereGap gap =
        GapToShape(sphere.shape.a, sphere.shape.radius, other.shape, sphere.shape.radius + contactOffset_);
    if (gap.distance < contactOffset_) touching_.push_back({j, gap.normal});
  }
  for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
    bool stopped = false;
    for (const Touching& touch : touching_) stopped = Stop(sphere, entries_[touch.entry], touch.normal) || stopped;
    if (!stopped) return;
  }
}

// Deepest overlap first, then again from where that push left the sphere: pushing from every
// overlap at once would tilt a sphere resting on a triangle's edge off the flat face beside it.
void PhysicsWorld::PushOut(std::size_t index) {
  for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
    const Entry& sphere = entries_[index];
    Near(sphere.shape.bounds, 0.0f);
    Entry* deepest = nullptr;
    SphereGap deepestGap;
    for (std::size_t j : candidates_) {
      Entry& other = entries_[j];
      if (!Counts(sphere, other) || !sphere.shape.bounds.Overlaps(other.shape.bounds, 0.0f)) continue;
      const SphereGap gap = GapToShape(sphere.shape.a, sphere.shape.radius, other.shape, sphere.shape.radius);
      if (gap.distance < 0.0f && (deepest == nullptr || gap.distance < deepestGap.distance)) {
        deepest = &other;
        deepestGap = gap;
      }
    }
    if (deepest == nullptr) return;
    Separate(entries_[index], *deepest, deepestGap.normal, -deepestGap.distance);
    Stop(entries_[index], *deepest, deepestGap.normal);
  }
}

// The other shape's body takes part when it is dynamic too; each moves by its share of the
// inverse masses.
Rigidbody* PhysicsWorld::Partner(const Entry& other) {
  return other.body != nullptr && other.body->Moves() ? other.body : nullptr;
}

void PhysicsWorld::Separate(const Entry& sphere, const Entry& other, Vector3 normal, float depth) {
  Rigidbody& a = *sphere.body;
  Rigidbody* b = Partner(other);
  const float inverseA = a.InverseMass();
  const float inverseB = b != nullptr ? b->InverseMass() : 0.0f;
  const float total = inverseA + inverseB;
  Shift(a, Vector3::Scale(normal * (depth * inverseA / total), a.FreeAxes()));
  if (b != nullptr) Shift(*b, Vector3::Scale(normal * (-depth * inverseB / total), b->FreeAxes()));
}

// Speed towards each other is taken away (no bounce), and Coulomb friction slows the sliding
// in proportion to it. False when they were not approaching.
bool PhysicsWorld::Stop(const Entry& sphere, const Entry& other, Vector3 normal) {
  Rigidbody& a = *sphere.body;
  Rigidbody* b = Partner(other);
  const float inverseA = a.InverseMass();
  const float inverseB = b != nullptr ? b->InverseMass() : 0.0f;
  const float total = inverseA + inverseB;
  const auto otherVelocity = [&] { return b != nullptr ? b->velocity : Vector3::Zero(); };

  const float approach = Vector3::Dot(a.velocity - otherVelocity(), normal);
  if (approach >= 0.0f) return false;
  const float normalImpulse = -approach / total;
  a.velocity += normal * (normalImpulse * inverseA);
  if (b != nullptr) b->velocity -= normal * (normalImpulse * inverseB);

  const Vector3 relative = a.velocity - otherVelocity();
  const Vector3 sliding = relative - normal * Vector3::Dot(relative, normal);
  const float speed = sliding.Magnitude();
  if (speed > 0.0f) {
    const float frictionImpulse = std::min(speed / total, friction_ * normalImpulse);
    const Vector3 along = sliding / speed;
    a.velocity -= along * (frictionImpulse * inverseA);
    if (b != nullptr) b->velocity += along * (frictionImpulse * inverseB);
  }
  a.velocity = Vector3::Scale(a.velocity, a.FreeAxes());
  if (b != nullptr) b->velocity = Vector3::Scale(b->velocity, b->FreeAxes());
  return true;
}

void PhysicsWorld::Shift(Rigidbody& body, Vector3 by) {
  if (by.x == 0.0f && by.y == 0.0f && by.z == 0.0f) return;
  body.transform().SetPosition(body.transform().Position() + by);
  for (std::size_t i : bodied_) {
    Entry& e = entries_[i];
    if (e.body != &body) continue;
    if (e.bodyIndex != NoBody) rests_[e.bodyIndex].shifted = true;
    e.shape.Shift(by);
    for (Triangle& triangle : e.triangles) {
      triangle.a += by;
      triangle.b += by;
      triangle.c += by;
    }
    // A box shifted is the box of the shifted triangles, to the bit: rounding keeps order.
    for (Bounds& run : e.runs) run.Shift(by);
    for (Bounds& box : e.boxes) box.Shift(by);
    e.rebuild = true;
    e.changed = true;
  }
}

// Every pair that can be heard has a body on one side, so only those are tried, and only when
// one of the two shapes changed: the others keep their answer. Reports are then put in the
// order of the entries, which is the engine's search order, whatever order the tests ran in.
void PhysicsWorld::FindNewTouches() {
  newTouches_.clear();
  if (std::bit_cast<std::uint32_t>(contactOffset_) != std::bit_cast<std::uint32_t>(testedOffset_)) {
    testedOffset_ = contactOffset_;
    for (Entry& e : entries_) e.changed = true;
  }
  if (std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.changed; })) return;
  // After a new gather every entry has changed, so the places kept from before are never read.
  const auto changed = [this](std::size_t entry) { return entry >= entries_.size() || entries_[entry].changed; };
  contacts_.Release(changed);
  triggers_.Release(changed);

  // A changed body against its static neighbours and against the other bodies, each pair of
  // two changed bodies once; a changed static collider against every body.
  for (std::size_t i : bodied_) {
    if (!entries_[i].changed) continue;
    Near(entries_[i].shape.bounds, contactOffset_);
    for (std::size_t j : candidates_) {
      const Entry& other = entries_[j];
      if (j == i || (other.changed && (other.body == nullptr || j < i))) continue;
      TestPair(i, j);
    }
  }
  for (std::size_t s : statics_) {
    if (!entries_[s].changed) continue;
    for (std::size_t b : bodied_) TestPair(s, b);
  }

  std::sort(newTouches_.begin(), newTouches_.end(), [](const Touch& a, const Touch& b) {
    return a.firstEntry != b.firstEntry ? a.firstEntry < b.firstEntry : a.secondEntry < b.secondEntry;
  });
  contacts_.EndStep();
  triggers_.EndStep();
}

// A pair is tested only when one of the two is a sphere; a trigger hears only colliders with a
// body.
void PhysicsWorld::TestPair(std::size_t i, std::size_t j) {
  const std::size_t first = std::min(i, j);
  const std::size_t second = std::max(i, j);
  const Entry& p = entries_[first];
  const Entry& q = entries_[second];
  // Most pairs are far apart: that is the cheapest test, and it goes first.
  if (!p.shape.bounds.Overlaps(q.shape.bounds, contactOffset_)) return;
  if (p.object == q.object || p.body == q.body) return;
  const bool pTrigger = p.collider->isTrigger;
  const bool qTrigger = q.collider->isTrigger;
  if (pTrigger && qTrigger) return;
  const bool trigger = pTrigger || qTrigger;
  const Entry& entering = pTrigger ? q : p;
  if (trigger && entering.body == nullptr) return;

  if (p.shape.kind == WorldShape::Kind::Sphere) {
    if (!SphereWithin(p.shape.a, p.shape.radius, q.shape, contactOffset_)) return;
  } else if (q.shape.kind == WorldShape::Kind::Sphere) {
    if (!SphereWithin(q.shape.a, q.shape.radius, p.shape, contactOffset_)) return;
  } else {
    return;
  }

  if (trigger) {
    Collider& volume = pTrigger ? *p.collider : *q.collider;
    const std::size_t volumeEntry = pTrigger ? first : second;
    const std::size_t enteringEntry = pTrigger ? second : first;
    if (triggers_.Touch(volume, volumeEntry, *entering.collider, enteringEntry)) {
      newTouches_.push_back({first, second, true, &volume, entering.collider});
    }
  } else if (contacts_.Touch(*p.collider, first, *q.collider, second)) {
    newTouches_.push_back({first, second, false, p.collider, q.collider});
  }
}

void PhysicsWorld::Report() {
  for (const Touch& touch : newTouches_) {
    if (!touch.first || !touch.second) continue;
    if (touch.trigger) {
      Deliver(touch.first->gameObject(), touch.second,
              [](Component& c, Collider& entering) { c.OnTriggerEnter(entering); });
      continue;
    }
    Deliver(touch.first->gameObject(), touch.second,
            [](Component& c, Collider& other) { c.OnContact(other.gameObject()); });
    if (!touch.first || !touch.second) continue;
    Deliver(touch.second->gameObject(), touch.first,
            [](Component& c, Collider& other) { c.OnContact(other.gameObject()); });
  }
}

}  // namespace pellora
