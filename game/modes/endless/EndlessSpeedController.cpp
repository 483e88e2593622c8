/*
 * Speeds the runner up over a set time after Activate. Activate caches her components and starting
 * speed, Update turns elapsed time into a curve point that drives both her speed and the wind's
 * emission, and FixedUpdate scales an extra downward force by the same point. The force follows
 * its own flag rather than isActive_, so it goes on after the rise has ended.
 */
#include "game/modes/endless/EndlessSpeedController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa::endless {

void EndlessSpeedController::Awake() {
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  // The fields' own values are passed as defaults.
  durationToSpeedOffset_ =
      remote.GetRemoteWithKey(RemoteKey::FASHION_LEAGUE_DURATION_TO_MAX_SPEED, durationToSpeedOffset_, true);
  speedMultiplier_ = remote.GetRemoteWithKey(RemoteKey::FASHION_LEAGUE_SPEED_MULTIPLIER, speedMultiplier_, true);
}

engine::GameObject* EndlessSpeedController::WindParticle() const {
  engine::ParticleSystem* wind = windParticle_.Get();
  return wind ? wind->gameObject() : nullptr;
}

void EndlessSpeedController::Activate() {
  totalTime_ = 0;
  curvePoint_ = 0;
  isActive_ = true;
  CharacterManager* characters = CharacterManager::Instance.Get();
  CharacterController* character = characters ? characters->CurrentCharacter() : nullptr;
  characterController_ = character;
  characterRigidBody_ = character ? character->Rigidbody() : nullptr;
  characterStateController_ = character ? character->GetComponent<CharacterStateController>() : nullptr;
  // Update computes from this cached speed, not from the current one; otherwise the increase would
  // compound with every frame.
  forwardSpeedCache_ = character ? character->ForwardSpeed : 0.0f;
  if (CharacterStateController* states = characterStateController_.Get())
    states->OnStateChanged.Add(this, &EndlessSpeedController::OnCharacterStateChanged);
  // The force is allowed before any state change is reported; it starts at zero because
  // curvePoint_ was just cleared.
  isGravityIncreaseAvailable_ = true;
  // The speed-up is already set up here, so leaving without a wind does not stop it.
  if (!_isWindParticleAvailable) return;
  ParticleSpawner* spawner = WindParticleTemplate.Get();
  engine::GameObject* wind = spawner ? spawner->GetParticle() : nullptr;
  if (!wind) return;
  engine::Vector3 at = wind->transform()->Position();
  // The wind keeps the offset it was spawned with and is shifted along z to start from where she
  // is.
  at.z += character ? character->Position().z : 0.0f;
  wind->transform()->SetPosition(at);
  windParticle_ = wind->GetComponentInChildren<engine::ParticleSystem>(true);
  if (engine::ParticleSystem* effect = windParticle_.Get()) effect->Play();
}

void EndlessSpeedController::Update() {
  if (!isActive_) return;
  totalTime_ += engine::Time::DeltaTime();
  // A duration of zero or less gives 2, which ends the rise at once without dividing by zero.
  const float t = durationToSpeedOffset_ > 0 ? totalTime_ / durationToSpeedOffset_ : 2.0f;
  if (t > 1) {
    isActive_ = false;  // the speed of the last frame stays
    return;
  }
  const AnimationCurveAsset* curve = SpeedCurve.Get();
  curvePoint_ = curve ? curve->Curve.Evaluate(t) : t;
  // With a cached speed of 8, a multiplier of 1 and a curve point of 0.5, the speed is 8 + 0.5 * 8
  // * 1 = 12.
  if (CharacterController* character = characterController_.Get())
    character->ForwardSpeed = forwardSpeedCache_ + curvePoint_ * forwardSpeedCache_ * speedMultiplier_;
  if (engine::ParticleSystem* wind = windParticle_.Get())
    wind->Emission().rateOverTime = _maxRateOverTime * curvePoint_;
}

void EndlessSpeedController::OnCharacterStateChanged(States state) {
  isGravityIncreaseAvailable_ = state == States::Walk;
}

void EndlessSpeedController::FixedUpdate() {
  if (!isGravityIncreaseAvailable_) return;
  // The force grows with the curve: a point of 0.5 adds the gravity vector once, a point of 1 adds
  // it twice.
  if (engine::Rigidbody* body = characterRigidBody_.Get())
    body->AddForce(engine::Physics::Gravity() * (curvePoint_ * 2), engine::ForceMode::Force);
}

void EndlessSpeedController::UpdateWindTranslate(engine::Vector3 translate) {
  if (!isActive_) return;
  if (engine::GameObject* wind = WindParticle()) wind->transform()->Translate(translate, engine::Space::Self);
}

// Her ForwardSpeed and curvePoint_ are left at their last values; Activate clears the point again.
void EndlessSpeedController::Deactivate() {
  isActive_ = false;
  if (engine::GameObject* wind = WindParticle()) engine::Destroy(*wind);
  windParticle_ = nullptr;
  isGravityIncreaseAvailable_ = false;
}

}  // namespace pruxa::endless
