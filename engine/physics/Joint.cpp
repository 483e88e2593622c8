/*
 * Holds a point joint's settings and its membership in the physics world. Setters just drop the
 * built constraint; the world's next sync builds it again from the current values.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() = default;
// A copy takes the settings alone and starts unregistered, without a constraint.
Joint::Joint(const Joint& o) : Component(o), connected_(o.connected_), anchor_(o.anchor_) {}

Joint::~Joint() {
  // Bullet must let go of the constraint before constraint_ frees it.
  if (physics_) physics_->Unregister(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  if (physics_) physics_->DropConstraint(*this);
}

void Joint::SetAnchor(Vector3 anchor) {
  if (!IsFinite(anchor)) {
    Log::Error("Joint.SetAnchor: the anchor is not finite", gameObject()->Name());
    return;
  }
  anchor_ = anchor;
  if (physics_) physics_->DropConstraint(*this);
}

void Joint::OnEnable() { world().System<PhysicsWorld>().Register(*this); }
void Joint::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

}  // namespace engine
