#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class btPoint2PointConstraint;
class btRigidBody;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Pins this object's body to the connected body at the anchor (local to this object), once both bodies exist.
class Joint : public Component {
  ENGINE_TYPE(Joint)
 public:
  Joint();
  Joint(const Joint& other);
  ~Joint() override;

  Rigidbody* ConnectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  Vector3 Anchor() const { return anchor_; }
  void SetAnchor(Vector3 anchor);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btPoint2PointConstraint> constraint_;
  const btRigidBody* bodyA_ = nullptr;  // the bodies the constraint was built for
  const btRigidBody* bodyB_ = nullptr;

  Ref<Rigidbody> connected_;
  Vector3 anchor_;
};

}  // namespace engine
