/*
 * Holds the settings of three kinds of rig constraint as components, with plain getters and
 * setters and no solving. Weights start at 1 and are stored as given, with no clamping to 0..1, so
 * a reader that needs that range has to enforce it. The transforms a constraint refers to are held
 * through Ref, not owned.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

// Rig constraints as stored values (the window build may apply OverrideTransform positions; no IK is solved).

class TwoBoneIKConstraint : public Component {
  ENGINE_TYPE(TwoBoneIKConstraint)
 public:
  float Weight() const { return weight_; }
  void SetWeight(float w) { weight_ = w; }
  float TargetPositionWeight() const { return targetPositionWeight_; }
  void SetTargetPositionWeight(float w) { targetPositionWeight_ = w; }
  float TargetRotationWeight() const { return targetRotationWeight_; }
  void SetTargetRotationWeight(float w) { targetRotationWeight_ = w; }
  // The pointer is fetched from the Ref at each call, so ask again when it is needed and do not
  // keep it across frames.
  Transform* Target() const { return target_.Get(); }
  void SetTarget(Transform* t) { target_ = t; }

 private:
  float weight_ = 1, targetPositionWeight_ = 1, targetRotationWeight_ = 1;
  Ref<Transform> target_;
};

// Unlike the other two constraints, this one names no transform and carries its position as a
// value.
class OverrideTransform : public Component {
  ENGINE_TYPE(OverrideTransform)
 public:
  float Weight() const { return weight_; }
  void SetWeight(float w) { weight_ = w; }
  float PositionWeight() const { return positionWeight_; }
  void SetPositionWeight(float w) { positionWeight_ = w; }
  float RotationWeight() const { return rotationWeight_; }
  void SetRotationWeight(float w) { rotationWeight_ = w; }
  Vector3 Position() const { return position_; }
  void SetPosition(Vector3 p) { position_ = p; }

 private:
  float weight_ = 1, positionWeight_ = 1, rotationWeight_ = 1;
  Vector3 position_{};
};

class DampedTransform : public Component {
  ENGINE_TYPE(DampedTransform)
 public:
  float Weight() const { return weight_; }
  void SetWeight(float w) { weight_ = w; }
  float DampPosition() const { return dampPosition_; }
  void SetDampPosition(float d) { dampPosition_ = d; }
  float DampRotation() const { return dampRotation_; }
  void SetDampRotation(float d) { dampRotation_ = d; }
  bool MaintainAim() const { return maintainAim_; }
  void SetMaintainAim(bool m) { maintainAim_ = m; }
  Transform* ConstrainedObject() const { return constrained_.Get(); }
  void SetConstrainedObject(Transform* t) { constrained_ = t; }
  Transform* Source() const { return source_.Get(); }
  void SetSource(Transform* t) { source_ = t; }

 private:
  // Both damping amounts start halfway, at 0.5, while the overall weight starts at full.
  float weight_ = 1, dampPosition_ = 0.5f, dampRotation_ = 0.5f;
  bool maintainAim_ = true;
  // Two separate references: the object being constrained and the one it takes as its source.
  // Neither setter checks that they differ.
  Ref<Transform> constrained_, source_;
};

}  // namespace engine
