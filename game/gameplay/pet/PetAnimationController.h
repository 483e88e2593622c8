/*
 * Holds the pet model's target rotation and the names of the animator parameters that select its
 * pose. The state behaviours call the setters, and Update carries the rotation to the model, so a
 * new one shows gradually and not at once.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace pruxa {

class PetMovementController;

// The visible pet model: turns it smoothly towards where the pet goes and drives its animator's poses.
class PetAnimationController : public engine::Component {
  ENGINE_TYPE(PetAnimationController)
 public:
  // SetPose turns on one of the first four names, which are bools, and clears the others. Speed is
  // a float; Win and Fail are triggers.
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kRunning = "Running";
  static constexpr const char* kCarry = "Carry";
  static constexpr const char* kJump = "Jump";
  static constexpr const char* kSpeed = "Speed";
  static constexpr const char* kWin = "Win";
  static constexpr const char* kFail = "Fail";

  // Editor data.
  engine::Ref<engine::Transform> Model;
  // Share of the remaining turn covered per Update: at 0.2, a turn of 90 degrees has about 72 left
  // after one call.
  float RotationSpeed = 0.2f;

  engine::Animator* Animator() const { return animator_.Get(); }
  engine::Quaternion TargetRotation() const { return targetRotation_; }

  void Awake() override;
  void Update() override;

  void SetIdle() { SetPose(kIdle); }
  void SetFollow() { SetPose(kRunning); }
  void SetCarry() { SetPose(kCarry); }
  void SetJump() { SetPose(kJump); }
  void TriggerWin();
  void TriggerFail();
  // Looks along `direction`, its pitch limited to 45 degrees.
  void SetRotation(engine::Vector3 direction);
  void SetRotation(engine::Quaternion rotation) { targetRotation_ = rotation; }
  void SetAnimator(engine::Animator* animator) { animator_ = animator; }

 private:
  void SetPose(const char* pose);

  // Empty until SetAnimator is called; Awake does not look for it.
  engine::Ref<engine::Animator> animator_;
  engine::Ref<PetMovementController> movement_;
  engine::Quaternion targetRotation_ = engine::Quaternion::Identity();
};

}  // namespace pruxa
