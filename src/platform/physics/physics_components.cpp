/*
 * Ties the component and field names that templates use to the members and setters behind them.
 */
#include "platform/physics/physics_components.h"

#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/resources/component_registry.h"

namespace pellora {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // `constraints` goes through its setter, while the other three are bound straight to the data
  // members.
  registry.Register<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Property("constraints", &Rigidbody::SetConstraints);
  // isTrigger is a member of Collider but is bound for each collider type, so a new shared field
  // needs a line in all three.
  registry.Register<SphereCollider>("SphereCollider")
      .Field("isTrigger", &SphereCollider::isTrigger)
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
  registry.Register<CapsuleCollider>("CapsuleCollider")
      .Field("isTrigger", &CapsuleCollider::isTrigger)
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  // `mesh` is not bound here; while it stays null, the collider takes the mesh of its object's
  // MeshFilter.
  registry.Register<MeshCollider>("MeshCollider").Field("isTrigger", &MeshCollider::isTrigger);
}

}  // namespace pellora
