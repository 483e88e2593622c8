#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

// A simulated body. Its compound is the solid colliders on its object and on descendants without a body of
// their own. Velocities are in units and radians per second.
class Rigidbody : public Component {
  ENGINE_TYPE(Rigidbody)
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  // Set* teleports at the next sync; velocities are kept.
  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);

  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(Vector3 v);
  Vector3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 w);

  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  bool DetectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  uint32_t Constraints() const { return constraints_; }
  void SetConstraints(uint32_t constraints);
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  // Applied at the next step, last call wins: kinematic bodies move there, dynamic ones are placed there.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);
  // Accumulate until the next step.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PairFilter;
  bool Finite(const char* what, Vector3 v) const;

  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> colliders_;  // compound children, in compound order
  std::vector<Collider*> triggers_;   // triggers riding on this body as objects of their own
  bool rebuild_ = true;               // compound, mass or kind changed
  bool inWorld_ = false;
  bool moved_ = false;  // a kinematic move this step, written back to the transform after it
  uint32_t layerBits_ = 0;  // layers of the compound's colliders
  uint64_t version_ = ~0ull;

  std::optional<Vector3> teleportPosition_;
  std::optional<Quaternion> teleportRotation_;
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  // Forces folded into what the next step adds: impulses (divided by mass or inertia there) and velocity changes.
  Vector3 impulse_, velocityChange_, angularImpulse_, angularVelocityChange_;
  Vector3 preStepVelocity_;

  Vector3 velocity_;
  Vector3 angularVelocity_;
  bool kinematic_ = false;
  bool useGravity_ = true;
  bool detectCollisions_ = true;
  uint32_t constraints_ = kFreezeNone;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
};

}  // namespace engine
