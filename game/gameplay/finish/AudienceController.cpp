/*
 * Sets a spectator's starting stance and triggers its applause once, a fixed delay after the bonus
 * finish event.
 */
#include "game/gameplay/finish/AudienceController.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/finish/BonusFinisher.h"

namespace pruxa {

void AudienceController::Awake() { animator_ = GetComponent<engine::Animator>(); }

void AudienceController::Start() {
  if (animator_) animator_->SetBool("Standing", StandOnAwake);
}

void AudienceController::OnEnable() {
  subscriptions_.Add(BonusFinisher::BonusFinished, this, &AudienceController::ApplauseDelayed);
}
void AudienceController::OnDisable() { subscriptions_.Clear(); }

void AudienceController::ApplauseDelayed() {
  // The callback captures this component, so the call is bound to it.
  engine::Tweens::DelayedCall(kApplauseDelay, [this] { TriggerApplause(); }).SetTarget(*this);
}

void AudienceController::TriggerApplause() {
  // The flag is not cleared again, so repeated events cannot restart the applause.
  if (isApplauding_) return;
  isApplauding_ = true;
  if (!animator_) return;
  // Set before the trigger, so the variation is already chosen when the applause transition
  // starts.
  animator_->SetInteger("Variation", engine::Random::Range(0, 100));
  animator_->SetTrigger("Applause");
}

}  // namespace pruxa
