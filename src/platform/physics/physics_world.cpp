#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_query.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

// Sections: gathering; settling speeds and moving; pushing dynamic spheres out; finding new
// touches; the callbacks.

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
  BuildShapes();
  Accelerate(dt);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (IsDynamicSphere(entries_[i])) StopAgainstTouching(i);
  }
  Move(dt);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (IsDynamicSphere(entries_[i])) PushOut(i);
  }
  FindNewTouches();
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
  bodies_.clear();
  entries_.clear();
  for (Component* component : engine.ActiveComponents()) {
    if (!component->Created()) continue;
    if (auto* body = dynamic_cast<Rigidbody*>(component)) bodies_.push_back(body);
    if (auto* collider = dynamic_cast<Collider*>(component)) {
      entries_.push_back({collider, collider->AttachedRigidbody(), &collider->gameObject(), {}});
    }
  }
}

void PhysicsWorld::BuildShapes() {
  pool_.Clear();
  for (Entry& e : entries_) e.shape = e.collider->BuildWorldShape(pool_);
}

void PhysicsWorld::Accelerate(float dt) {
  for (Rigidbody* body : bodies_) {
    if (!body->Moves()) continue;
    if (body->useGravity) body->velocity += gravity_ * dt;
    body->velocity = Vector3::Scale(body->velocity, body->FreeAxes());
  }
}

void PhysicsWorld::Move(float dt) {
  // A frozen body is never written, so the position the game gave it stays exact.
  for (Rigidbody* body : bodies_) {
    if (body->Moves()) Shift(*body, body->velocity * dt);
  }
}

bool PhysicsWorld::Counts(const Entry& sphere, const Entry& other) {
  if (&sphere == &other || other.collider->isTrigger || other.object == sphere.object) return false;
  return other.body == nullptr || other.body != sphere.body;
}

void PhysicsWorld::StopAgainstTouching(std::size_t index) {
  for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
    bool stopped = false;
    for (Entry& other : entries_) {
      const Entry& sphere = entries_[index];
      if (!Counts(sphere, other) || !sphere.shape.bounds.Overlaps(other.shape.bounds, contactOffset_)) continue;
      const SphereGap gap = GapToShape(sphere.shape.a, sphere.shape.radius, other.shape, pool_.triangles,
                                       sphere.shape.radius + contactOffset_);
      if (gap.distance < contactOffset_) stopped = Stop(entries_[index], other, gap.normal) || stopped;
    }
    if (!stopped) return;
  }
}

// Deepest overlap first, then again from where that push left the sphere: pushing from every
// overlap at once would tilt a sphere resting on a triangle's edge off the flat face beside it.
void PhysicsWorld::PushOut(std::size_t index) {
  for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
    const Entry& sphere = entries_[index];
    Entry* deepest = nullptr;
    SphereGap deepestGap;
    for (Entry& other : entries_) {
      if (!Counts(sphere, other) || !sphere.shape.bounds.Overlaps(other.shape.bounds, 0.0f)) continue;
      const SphereGap gap =
          GapToShape(sphere.shape.a, sphere.shape.radius, other.shape, pool_.triangles, sphere.shape.radius);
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
  for (Entry& e : entries_) {
    if (e.body != &body) continue;
    e.shape.Shift(by);
    for (std::size_t t = e.shape.firstTriangle; t < e.shape.firstTriangle + e.shape.triangleCount; ++t) {
      Triangle& triangle = pool_.triangles[t];
      triangle.a += by;
      triangle.b += by;
      triangle.c += by;
    }
  }
}

// Every pair that can be heard has a body on one side, so only those are tried; reports are
// then put in the order of the entries, which is the engine's search order. A pair is tested
// only when one of the two is a sphere; a trigger hears only colliders with a body.
void PhysicsWorld::FindNewTouches() {
  newTouches_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].body == nullptr) continue;
    for (std::size_t j = 0; j < entries_.size(); ++j) {
      // A pair of two bodies is tried once, from its first entry.
      if (j == i || (entries_[j].body != nullptr && j < i)) continue;
      const std::size_t first = std::min(i, j);
      const std::size_t second = std::max(i, j);
      const Entry& p = entries_[first];
      const Entry& q = entries_[second];
      if (p.object == q.object || p.body == q.body) continue;
      const bool pTrigger = p.collider->isTrigger;
      const bool qTrigger = q.collider->isTrigger;
      if (pTrigger && qTrigger) continue;
      const bool trigger = pTrigger || qTrigger;
      const Entry& entering = pTrigger ? q : p;
      if (trigger && entering.body == nullptr) continue;
      if (!p.shape.bounds.Overlaps(q.shape.bounds, contactOffset_)) continue;

      SphereGap gap;
      if (p.shape.kind == WorldShape::Kind::Sphere) {
        gap = GapToShape(p.shape.a, p.shape.radius, q.shape, pool_.triangles, p.shape.radius + contactOffset_);
      } else if (q.shape.kind == WorldShape::Kind::Sphere) {
        gap = GapToShape(q.shape.a, q.shape.radius, p.shape, pool_.triangles, q.shape.radius + contactOffset_);
      } else {
        continue;
      }
      if (gap.distance >= contactOffset_) continue;

      if (trigger) {
        Collider& volume = pTrigger ? *p.collider : *q.collider;
        if (triggers_.Touch(volume, *entering.collider)) {
          newTouches_.push_back({first, second, true, &volume, entering.collider});
        }
      } else if (contacts_.Touch(*p.collider, *q.collider)) {
        newTouches_.push_back({first, second, false, p.collider, q.collider});
      }
    }
  }
  std::sort(newTouches_.begin(), newTouches_.end(), [](const Touch& a, const Touch& b) {
    return a.firstEntry != b.firstEntry ? a.firstEntry < b.firstEntry : a.secondEntry < b.secondEntry;
  });
  contacts_.EndStep();
  triggers_.EndStep();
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
