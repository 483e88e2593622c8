#pragma once
#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/core/AnimationCurveAsset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/services/ParticleSpawner.h"


namespace pruxa::endless {

// Past the run's gate: her forward speed rises along the curve over a set time, a wind blows ahead of her and,
// while she walks, an extra downward force keeps her on the runway until the run ends.
class EndlessSpeedController : public engine::Component {
  ENGINE_TYPE(EndlessSpeedController)
 public:
  using States = CharacterStateController::States;

  // Editor data.
  engine::Ref<ParticleSpawner> WindParticleTemplate;
  engine::ResRef<AnimationCurveAsset> SpeedCurve;
  float _maxRateOverTime = 100;
  bool _isWindParticleAvailable = true;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  void Activate();
  void Deactivate();
  void UpdateWindTranslate(engine::Vector3 translate);
  float GetSpeedPoint() const { return curvePoint_ + 1; }
  void OnCharacterStateChanged(States state);

  float DurationToSpeedOffset() const { return durationToSpeedOffset_; }
  float SpeedMultiplier() const { return speedMultiplier_; }
  bool IsActive() const { return isActive_; }
  bool IsGravityIncreaseAvailable() const { return isGravityIncreaseAvailable_; }
  float CurvePoint() const { return curvePoint_; }
  engine::GameObject* WindParticle() const;

 private:
  float durationToSpeedOffset_ = 10, speedMultiplier_ = 1;
  float totalTime_ = 0, curvePoint_ = 0, forwardSpeedCache_ = 0;
  bool isActive_ = false, isGravityIncreaseAvailable_ = false;
  engine::Ref<CharacterController> characterController_;
  engine::Ref<CharacterStateController> characterStateController_;
  engine::Ref<engine::Rigidbody> characterRigidBody_;
  engine::Ref<engine::ParticleSystem> windParticle_;
};

}  // namespace pruxa::endless
