#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world: solid or trigger; static when no body is above it, else part of that body.
class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;
  const char* TypeName() const override { return "Collider"; }

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);

  // The body whose compound holds this collider: the nearest enabled one on this object or its ancestors.
  Rigidbody* AttachedRigidbody() const;
  Bounds WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The convex shape for the current size at this lossy scale, margins excluded from the size.
  virtual std::unique_ptr<btConvexShape> MakeShape(Vector3 lossyScale) const = 0;
  // Sizes changed: the shape is rebuilt at the next sync.
  void ShapeChanged();
  // Logs an error naming the setter and returns false unless v is finite and positive.
  bool CheckSize(const char* what, float v) const;

 private:
  friend class PhysicsWorld;
  friend struct PairFilter;
  enum class Kind : uint8_t { None, Static, Trigger, Child };

  PhysicsWorld* physics_ = nullptr;  // set while this collider is in the physics world
  std::unique_ptr<btConvexShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // own object when static or trigger
  Rigidbody* owner_ = nullptr;
  Kind kind_ = Kind::None;
  bool shapeDirty_ = true;
  int layer_ = -1;
  uint64_t version_ = ~0ull;
  Vector3 scale_;
  Vector3 childPosition_;  // pose inside the owner's compound
  Quaternion childRotation_;

  bool isTrigger_ = false;
  Vector3 center_;
};

}  // namespace engine
