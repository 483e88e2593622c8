/*
 * Keeps the script side of a simulated body: setters check a value and store it, and PhysicsWorld,
 * a friend, works with the stored state. No method here touches the Bullet body itself. Changes of
 * kind, mass or collision detection set rebuild_ and mark the world's structure dirty, while
 * velocities, drags, teleports and forces are just stored. Rejected input is logged and leaves the
 * old value in place.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
bool FiniteRotation(const Rigidbody& b, const char* what, Quaternion q) {
  if (IsFinite(q)) return true;
  Log::Error(std::string("Rigidbody.") + what + ": the rotation is not finite", b.gameObject()->Name());
  return false;
}
}  // namespace

Rigidbody::Rigidbody() = default;
// Copies settings and velocities only. Registration, Bullet objects, collider lists and pending
// teleports, moves and forces start at their defaults, so the copy is unregistered with rebuild_
// true. A new setting must be added to this list or copies lose it.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_),
      kinematic_(o.kinematic_),
      useGravity_(o.useGravity_),
      detectCollisions_(o.detectCollisions_),
      constraints_(o.constraints_),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_) {}

// The world lists bodies by raw pointer, so a registered one has to leave before its memory goes.
// Defined here because the unique_ptr members need the complete Bullet types.
Rigidbody::~Rigidbody() {
  if (physics_) physics_->Unregister(*this);
}

bool Rigidbody::Finite(const char* what, Vector3 v) const {
  if (IsFinite(v)) return true;
  Log::Error(std::string("Rigidbody.") + what + ": the value is not finite", gameObject()->Name());
  return false;
}

// A pending teleport is returned first, so a script reads back the position it has just set.
Vector3 Rigidbody::Position() const { return teleportPosition_ ? *teleportPosition_ : transform()->Position(); }
void Rigidbody::SetPosition(Vector3 p) {
  if (Finite("SetPosition", p)) teleportPosition_ = p;
}
Quaternion Rigidbody::Rotation() const { return teleportRotation_ ? *teleportRotation_ : transform()->Rotation(); }
void Rigidbody::SetRotation(Quaternion q) {
  if (FiniteRotation(*this, "SetRotation", q)) teleportRotation_ = q.Normalized();
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (Finite("SetVelocity", v)) velocity_ = v;
}
void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (Finite("SetAngularVelocity", w)) angularVelocity_ = w;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Set even without a world, so the flag is already up when the body registers later.
  rebuild_ = true;
  if (physics_) physics_->MarkStructure();
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (detect == detectCollisions_) return;
  detectCollisions_ = detect;
  rebuild_ = true;
  if (physics_) physics_->MarkStructure();
}

// Bits outside kFreezeAll are dropped.
void Rigidbody::SetConstraints(uint32_t constraints) { constraints_ = constraints & kFreezeAll; }

void Rigidbody::SetMass(float mass) {
  // The finite test is needed for NaN, which would pass the comparison with zero.
  if (!std::isfinite(mass) || mass <= 0) {
    Log::Error("Rigidbody.SetMass: " + std::to_string(mass) + " is not a positive mass", gameObject()->Name());
    return;
  }
  mass_ = mass;
  rebuild_ = true;
  if (physics_) physics_->MarkStructure();
}

void Rigidbody::SetDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0) {
    Log::Error("Rigidbody.SetDrag: " + std::to_string(drag) + " is not a drag", gameObject()->Name());
    return;
  }
  drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0) {
    Log::Error("Rigidbody.SetAngularDrag: " + std::to_string(drag) + " is not a drag", gameObject()->Name());
    return;
  }
  angularDrag_ = drag;
}

void Rigidbody::MovePosition(Vector3 p) {
  if (Finite("MovePosition", p)) movePosition_ = p;
}
void Rigidbody::MoveRotation(Quaternion q) {
  if (FiniteRotation(*this, "MoveRotation", q)) moveRotation_ = q.Normalized();
}

// Folds each mode into one of two sums, using the fixed step to turn rates into amounts. With a
// step of 0.02, a Force of 10 adds 0.2 to impulse_, while an Impulse of 10 adds all 10.
void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (!Finite("AddForce", f)) return;
  const float dt = world().Time().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force: impulse_ += f * dt; break;
    case ForceMode::Impulse: impulse_ += f; break;
    case ForceMode::Acceleration: velocityChange_ += f * dt; break;
    case ForceMode::VelocityChange: velocityChange_ += f; break;
  }
}

void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 at, ForceMode mode) {
  // Both vectors are checked first, so a bad point can't leave the force added without its torque.
  if (!Finite("AddForceAtPosition", f) || !Finite("AddForceAtPosition", at)) return;
  AddForce(f, mode);
  // The lever arm starts at Position(), pending teleport included: a force (0, 1, 0) applied one
  // unit along x gives the torque (0, 0, 1).
  AddTorque(Vector3::Cross(at - Position(), f), mode);
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
  if (!Finite("AddTorque", t)) return;
  const float dt = world().Time().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force: angularImpulse_ += t * dt; break;
    case ForceMode::Impulse: angularImpulse_ += t; break;
    case ForceMode::Acceleration: angularVelocityChange_ += t * dt; break;
    case ForceMode::VelocityChange: angularVelocityChange_ += t; break;
  }
}

void Rigidbody::OnEnable() { world().System<PhysicsWorld>().Register(*this); }
void Rigidbody::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

}  // namespace engine
