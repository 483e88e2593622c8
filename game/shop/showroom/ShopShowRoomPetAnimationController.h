/*
 * Turns pose requests into animator triggers through one shared private method. The animator is
 * handed in from outside and replaced when the shown pet changes.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Poses the showroom's shown pet through its animator.
class ShopShowRoomPetAnimationController : public engine::Component {
  ENGINE_TYPE(ShopShowRoomPetAnimationController)
 public:
  static constexpr const char* kHold = "Hold";
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kExcited = "Excited";

  void SetAnimator(engine::Animator* animator) { _animator = animator; }
  engine::Animator* GetAnimator() const { return _animator.Get(); }
  void SetHoldAnimation() { Trigger(kHold); }
  void SetIdleAnimation() { Trigger(kIdle); }
  void SetExcitedAnimation() { Trigger(kExcited); }

 private:
  // With no animator set, the request is dropped and not kept for the next one, so set the
  // animator before asking for a pose.
  void Trigger(const char* name) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
  }

  engine::Ref<engine::Animator> _animator;
};

}  // namespace pruxa
