/*
 * Cross-fades two sets of limb constraints with a single weight, 0 for walking and 1 for the
 * split.
 */
#include "game/gameplay/motion/RigWeightFixer.h"

namespace pruxa {

void RigWeightFixer::SetSplitWeight(float w) {
  if (splitRig) splitRig->SetWeight(w);
  if (engine::OverrideTransform* spine = spineConstraint.Get()) {
    spine->SetWeight(w);
    spine->SetPositionWeight(w);
    // Written again on every call, so a changed spinePosition shows at the next weight update.
    spine->SetPosition(spinePosition);
  }
  for (const auto& ref : splitConstraints)
    if (engine::TwoBoneIKConstraint* c = ref.Get()) {
      c->SetWeight(w);
      c->SetTargetPositionWeight(w);
      c->SetTargetRotationWeight(w);
    }
  for (const auto& ref : ikConstraints)
    if (engine::TwoBoneIKConstraint* c = ref.Get()) {
      // The walking legs get the complement: at a split weight of 0.25 they keep 0.75.
      c->SetWeight(1 - w);
      c->SetTargetRotationWeight(1 - w);
    }
}

// Serves as the starting value of SplitController's weight tween, so a blend reversed halfway
// continues from where it is.
float RigWeightFixer::GetSplitWeight() const {
  const engine::TwoBoneIKConstraint* first = splitConstraints.empty() ? nullptr : splitConstraints.front().Get();
  return first ? first->Weight() : 0;
}

}  // namespace pruxa
