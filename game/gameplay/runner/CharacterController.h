#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/runner/CharacterBounds.h"
#include "engine/anim/Rig.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/services/ParticleSpawner.h"


namespace pruxa {

// The runner body on the character's root: each physics step it climbs or fails the step ahead, applies a share
// of the pending turning and moves forward plus a share of the pending sideways movement, kept in its bounds.
class CharacterController : public engine::Component {
  ENGINE_TYPE(CharacterController)
 public:
  static constexpr float kSpeedChangeRate = 7.5f;  // units per second per second of SetForwardSpeed(speed)

  static inline engine::StaticEvent<> ForwardSpeedUpdateStart;
  static inline engine::StaticEvent<> ForwardSpeedUpdateComplete;

  CharacterController() = default;

  engine::Event<int, float> OnStepped;  // whole units climbed, the body's new height
  engine::Event<> OnStepFailed;

  float ForwardCacheSpeed = 0;
  bool IsActive = false;
  bool StepEnabled = true;
  float SnapSpeed = 0.2f;
  float ForwardSpeed = 0;
  float MaxStepHeight = 0;
  float ModelHeight = 0;
  float RotationSpeed = 0.1f;
  bool UseBounds = true;
  bool DisableRotation = false;
  CharacterBounds Bounds;
  engine::Ref<engine::Transform> SpineRotate;
  float BellyRotateMultiplier = 15;
  engine::Ref<ParticleSpawner> KissParticle;
  engine::Ref<engine::Transform> PetParent;

  engine::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }
  engine::Vector3 Position() const;
  engine::Quaternion Rotation() const;
  void SetStepLayers(engine::LayerMask stepLayer, engine::LayerMask overpassLayer);

  void Move(engine::Vector3 movement);
  void MoveUnscaled(engine::Vector3 movement);
  void Rotate(engine::Quaternion rotation);
  void Rotate(engine::Vector3 euler);
  void ClearRotationBuffer() { rotationBuffer_ = engine::Quaternion::Identity(); }
  void ClearMovementBuffer() { movementBuffer_ = engine::Vector3::Zero(); }
  engine::Vector3 MovementBuffer() const { return movementBuffer_; }
  void SetForwardSpeed(float speed);
  void SetForwardSpeed(float speed, float duration);
  void SetCacheForwardSpeed(float speed) { ForwardCacheSpeed = speed; }
  float GetCacheForwardSpeed() const { return ForwardCacheSpeed; }
  void ForceMove(engine::Vector3 direction);
  void SetRigsActive(bool isActive);
  void StartCharacterControl() { IsActive = true; }
  void SetActiveFalse();
  void PlayKissParticles();

  // The surface height just ahead plus 0.5, or the body's own height when nothing is found.
  float GetNextHeight() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void CheckStep();
  void ApplyRotation();
  void ApplyMovement();

  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<engine::RigBuilder> rigBuilder_;
  engine::LayerMask stepLayer_;
  engine::LayerMask overpassLayer_;
  engine::Vector3 movementBuffer_;
  engine::Quaternion rotationBuffer_ = engine::Quaternion::Identity();
  bool newHeightCalculationEnabled_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
