/*
 * Shared part of all colliders: it keeps the trigger flag and centre, and ties the collider to the
 * physics world. Enabling registers it; disabling or destroying unregisters it if physics_ is set.
 * Setters only mark the shape dirty, while derived classes supply the geometry through MakeShape.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;
// The registration and dirty flag are not taken from the source, so a copy does not pass for
// registered.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() {
  if (physics_) physics_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  if (!IsFinite(center)) {
    Log::Error("Collider.SetCenter: the centre is not finite", gameObject() ? gameObject()->Name() : "");
    return;
  }
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  shapeDirty_ = true;
  // Without a world the dirty flag alone records the change.
  if (physics_) physics_->MarkStructure();
}

bool Collider::CheckSize(const char* what, float v) const {
  if (std::isfinite(v) && v > 0) return true;
  Log::Error(std::string(TypeName()) + "." + what + ": " + std::to_string(v) + " is not a positive size",
             gameObject() ? gameObject()->Name() : "");
  return false;
}

Rigidbody* Collider::AttachedRigidbody() const {
  // Starts at this object and climbs, so the nearest active, enabled body wins and disabled ones
  // are passed over.
  for (Transform* t = transform(); t; t = t->Parent())
    for (auto& c : t->gameObject()->Components())
      if (auto* b = dynamic_cast<Rigidbody*>(c.get()))
        if (b->IsActiveAndEnabled()) return b;
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  // Builds a temporary shape from the current scale, so the bounds need no registration but cost
  // an allocation per call.
  std::unique_ptr<btConvexShape> shape = MakeShape(transform()->LossyScale());
  btVector3 lo, hi;
  shape->getAabb(ToBt(transform()->TransformPoint(center_), transform()->Rotation()), lo, hi);
  Bounds b;
  b.SetMinMax(FromBt(lo), FromBt(hi));
  return b;
}

void Collider::OnEnable() { world().System<PhysicsWorld>().Register(*this); }
void Collider::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

}  // namespace engine
