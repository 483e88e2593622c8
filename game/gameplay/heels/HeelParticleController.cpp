/*
 * Moves the particle effects down as the heel stack grows. The remote switch is read in Awake:
 * when it is off, the effects are deactivated and the component destroys itself, otherwise it
 * follows OnHeightChanged while enabled.
 */
#include "game/gameplay/heels/HeelParticleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

void HeelParticleController::Awake() {
  heelController_ = GetComponentInParent<HeelController>();
  SetHeelParticlesRemote();
}

void HeelParticleController::SetHeelParticlesRemote() {
  checkParticles_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::HEEL_PARTICLES_ENABLED, true, true);
  if (checkParticles_) return;
  for (auto& particle : Particles)
    if (particle) particle->gameObject()->SetActive(false);
  engine::Destroy(*this);
}

void HeelParticleController::OnEnable() {
  // The switch is tested here too, so a component that has just been told to destroy itself does
  // not subscribe.
  if (checkParticles_ && heelController_)
    subscriptions_.Add(heelController_->OnHeightChanged, this, &HeelParticleController::UpdateParticlesPosition);
}

void HeelParticleController::OnDisable() { subscriptions_.Clear(); }

void HeelParticleController::UpdateParticlesPosition(int) {
  // The effects hang below their parent, hence the minus: a height of 4 with a normalizer of 0.5
  // gives -2. The full height is used, not the change, so repeated calls do not add up.
  const float y = heelController_ ? -static_cast<float>(heelController_->Height) * ModelScaleNormalizer : 0.0f;
  for (auto& particle : Particles)
    if (particle) engine::Tweens::LocalMoveY(*particle, y, kMoveSeconds).SetEase(engine::Ease::OutQuart);
}

}  // namespace pruxa
