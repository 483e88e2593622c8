/*
 * Links the runner body and the heel stack in both directions. A climbed step removes pieces, and
 * the height change this raises comes back as the body's new MaxStepHeight.
 */
#include "game/gameplay/heels/HeelBreaker.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

void HeelBreaker::Awake() {
  characterController_ = GetComponent<CharacterController>();
  heelController_ = GetComponent<HeelController>();
}

void HeelBreaker::OnEnable() {
  if (characterController_) subscriptions_.Add(characterController_->OnStepped, this, &HeelBreaker::CheckHeel);
  if (heelController_) subscriptions_.Add(heelController_->OnHeightChanged, this, &HeelBreaker::SetMaxStepHeight);
}

void HeelBreaker::OnDisable() {
  subscriptions_.Clear();
}

void HeelBreaker::CheckHeel(int stepAmount, float) {
  // Steps of zero or less cost nothing; a negative amount would add height through RemoveHeight.
  if (stepAmount > 0 && heelController_) heelController_->RemoveHeight(stepAmount);
}

// The argument is the change, not the total, so the height is read from the controller.
void HeelBreaker::SetMaxStepHeight(int) {
  if (characterController_ && heelController_)
    characterController_->MaxStepHeight = static_cast<float>(heelController_->Height);
}

}  // namespace pruxa
