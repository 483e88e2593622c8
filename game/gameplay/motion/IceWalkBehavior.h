#pragma once
#include "engine/core/Event.h"
#include "game/gameplay/runner/BaseBehavior.h"

namespace pruxa {

// The ice: she slides sideways at a constant drift that a firm drag redirects, speeds up, and (with the tilt on)
// keeps rolling over at a rate scaled by the remote ice multiplier.
class IceWalkBehavior : public BaseBehavior {
 public:
  static inline engine::StaticEvent<> OnFail;
  static inline engine::StaticEvent<> OnSpeedIncrease;
  static inline engine::StaticEvent<> OnExit;

  float Acceleration = 2;
  float MaxSpeed = 10;
  float VerticalSensitivity = 1;
  bool IsRotate = true;
  float GravityMultiplier = 0.1f;
  float FailAngle = 30;
  float InputSensitivity = 0.5f;
  float InputNonlinearity = 10;

  // The drift a drag of `deltaX` pixels sets: 35 pixels give 1 at the default multiplier 0.2.
  static float DriftForDrag(float deltaX, float multiplier) { return deltaX / ((1 / multiplier) * 7); }
  static float RandomStartingSlidingVelocity();

  float SlidingVelocity() const { return slidingVelocity_; }
  float AngularVelocity() const { return angularVelocity_; }
  float RemoteIceMultiplier() const { return remoteIceMultiplier_; }

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  void RotateSlide(float deltaX);
  void StandUpright();

  float slidingVelocity_ = 0;
  float angularVelocity_ = 0;  // kept from one ice section to the next
  float remoteIceMultiplier_ = 0.2f;
};

}  // namespace pruxa
