/*
 * Switches the split pose on and off by resizing the body box, blending the rig weight and then
 * telling the listeners.
 */
#include "game/gameplay/motion/SplitController.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

// Events are not copied: a copy starts without listeners.
void SplitController::EnableSplit() {
  // Calls must alternate with DisableSplit: SetCollider saves the present box size as the default,
  // so a second call in a row would save the widened one.
  SetCollider();
  SetSlideAnimation();
  OnSplit.Raise();
}

void SplitController::DisableSplit() {
  ResetCollider();
  ResetSlideAnimation();
  OnUnsplit.Raise();
}

void SplitController::SetCollider() {
  engine::BoxCollider* box = boxCollider.Get();
  if (!box) return;
  defaultColliderSize_ = box->Size();
  engine::Vector3 size = defaultColliderSize_;
  // One unit per side for each piece of Height, plus one: a Height of 3 gives 8, the width of a
  // rail trigger whose space is 3.
  size.x = static_cast<float>((heelController ? heelController->Height : 0) * 2 + 2);
  box->SetSize(size);
}

void SplitController::ResetCollider() {
  if (engine::BoxCollider* box = boxCollider.Get()) box->SetSize(defaultColliderSize_);
}

void SplitController::TweenSplitWeight(float weight, float duration) {
  RigWeightFixer* r = &rig;
  engine::Tweens::To<float>([r] { return r->GetSplitWeight(); }, [r](float w) { r->SetSplitWeight(w); }, weight,
                            duration)
      .SetTarget(*this);
}

void SplitController::SetSlideAnimation() { TweenSplitWeight(1, kSplitDuration); }
void SplitController::ResetSlideAnimation() { TweenSplitWeight(0, kUnsplitDuration); }

}  // namespace pruxa
