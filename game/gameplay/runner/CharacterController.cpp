/*
 * Moves the runner's rigidbody once per physics step from requests gathered in between. Move,
 * MoveUnscaled and Rotate only add to two buffers; FixedUpdate then checks for a step, turns the
 * body and moves it, draining a share of each buffer. The step check has to come before the
 * movement, because its lift goes through the movement buffer and is applied in the same physics
 * step. While IsActive is false the buffers still fill but are not drained.
 */
#include "game/gameplay/runner/CharacterController.h"

#include <cmath>
#include <string>

#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

using engine::Mathf;
using engine::Physics;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Vector3;

// Events are not copied: a copy starts without listeners.
void CharacterController::Awake() {
  rigidbody_ = GetComponent<engine::Rigidbody>();
  rigBuilder_ = GetComponent<engine::RigBuilder>();
  newHeightCalculationEnabled_ =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::ENABLE_NEW_HEIGHT_CALCULATION, false, true);
}

void CharacterController::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelEnded, this, &CharacterController::SetActiveFalse);
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &CharacterController::StartCharacterControl);
}

void CharacterController::OnDisable() {
  subscriptions_.Clear();
}

Vector3 CharacterController::Position() const { return rigidbody_ ? rigidbody_->Position() : transform()->Position(); }
Quaternion CharacterController::Rotation() const {
  return rigidbody_ ? rigidbody_->Rotation() : transform()->Rotation();
}

void CharacterController::SetStepLayers(engine::LayerMask stepLayer, engine::LayerMask overpassLayer) {
  stepLayer_ = stepLayer;
  overpassLayer_ = overpassLayer;
}

// Takes a velocity: at a fixed step of 0.02 s, 5 units per second adds 0.1 to the buffer.
// MoveUnscaled takes a distance instead.
void CharacterController::Move(Vector3 movement) { movementBuffer_ += movement * engine::Time::FixedDeltaTime(); }
void CharacterController::MoveUnscaled(Vector3 movement) { movementBuffer_ += movement; }
void CharacterController::Rotate(Quaternion rotation) { rotationBuffer_ = rotationBuffer_ * rotation; }
void CharacterController::Rotate(Vector3 euler) { Rotate(Quaternion::Euler(euler)); }

void CharacterController::SetForwardSpeed(float speed) {
  // Going from 0 to 15 takes 15 / 7.5 = 2 seconds.
  SetForwardSpeed(speed, std::fabs(ForwardSpeed - speed) / kSpeedChangeRate);
}

void CharacterController::SetForwardSpeed(float speed, float duration) {
  engine::Tweens::To<float>([this] { return ForwardSpeed; }, [this](float v) { ForwardSpeed = v; }, speed, duration)
      .SetTarget(*this)
      .OnStart([] { ForwardSpeedUpdateStart.Raise(); })
      .OnComplete([] { ForwardSpeedUpdateComplete.Raise(); });
}

// Writes the transform at once, past the buffer, the bounds and the IsActive check.
void CharacterController::ForceMove(Vector3 direction) { transform()->SetPosition(transform()->Position() + direction); }

void CharacterController::SetRigsActive(bool isActive) {
  if (rigBuilder_) rigBuilder_->SetAllActive(isActive);
}

void CharacterController::SetActiveFalse() {
  StopAllRoutines();
  IsActive = false;
}

void CharacterController::PlayKissParticles() {
  if (KissParticle) KissParticle->SpawnAndPlayParticle();
}

void CharacterController::FixedUpdate() {
  if (!IsActive || !rigidbody_) return;
  if (StepEnabled) CheckStep();
  ApplyRotation();
  ApplyMovement();
}

float CharacterController::GetNextHeight() const {
  const Vector3 p = Position();
  const float d = ForwardSpeed * engine::Time::FixedDeltaTime();
  const float h = MaxStepHeight + ModelHeight;
  // With d = 0.2 the box reaches from 0.25 behind the body to 0.45 ahead along world z.
  const Vector3 halfExtents{0.15f, 0.5f, d + 0.15f};
  const Vector3 ahead = p + Vector3::Forward() * (d * 0.5f);
  RaycastHit hit;
  // This cast stops with the box centre h above the body, so step surfaces count from h - 0.5
  // upwards. The overpass cast starts there and ends at the body's height, its underside 0.5
  // below.
  if (Physics::BoxCast(ahead + Vector3{0, 10, 0}, halfExtents, Vector3::Down(), hit, Quaternion::Identity(), 10 - h,
                       stepLayer_))
    return hit.point.y + 0.5f;
  if (Physics::BoxCast(ahead + Vector3{0, h, 0}, halfExtents, Vector3::Down(), hit, Quaternion::Identity(), h,
                       overpassLayer_))
    return hit.point.y + 0.5f;
  return p.y;
}

void CharacterController::CheckStep() {
  const Vector3 p = Position();
  const float next = GetNextHeight();
  const int yDelta = Mathf::RoundToInt(next - p.y);  // half to even
  if (yDelta == 0) return;
  if (static_cast<float>(yDelta) <= MaxStepHeight) {
    OnStepped.Raise(yDelta, p.y + static_cast<float>(yDelta));
    float lift = static_cast<float>(yDelta);
    // For a rise of 1.3, yDelta is 1 but the lift becomes 1.3, so the body does not end up 0.3
    // short; a rise of 1.7 lifts by 2 either way.
    if (newHeightCalculationEnabled_) lift = std::max(lift, next - p.y);
    MoveUnscaled({0, lift, 0});
    return;
  }
  const std::string& name = gameObject()->Name();
  engine::Log::Info(engine::Format("{0} failed due to step {1}, {2}", name, yDelta, MaxStepHeight), name);
  engine::Log::Info(engine::Format("({0}, {1}, {2})", p.x, p.y, p.z), name);
  OnStepFailed.Raise();
}

void CharacterController::ApplyRotation() {
  // At the default 0.1, a pending turn of 30 degrees about one axis gives about 3 now and leaves
  // about 27 in the buffer.
  const Quaternion r = Quaternion::Lerp(Quaternion::Identity(), rotationBuffer_, Mathf::Clamp01(RotationSpeed));
  rigidbody_->MoveRotation(rigidbody_->Rotation() * r);
  rotationBuffer_ = rotationBuffer_ * Quaternion::Inverse(r);
}

void CharacterController::ApplyMovement() {
  const Vector3 b = movementBuffer_;
  const float s = SnapSpeed;
  if (SpineRotate) {
    Vector3 e = SpineRotate->LocalEulerAngles();
    // The lean follows the sideways amount applied in this step: with the defaults, 1 unit pending
    // gives 1 * 0.2 * 15 = 3 degrees, and the limit is reached at 5 units.
    e.z = Mathf::Clamp(b.x * s * BellyRotateMultiplier, -15.0f, 15.0f);
    SpineRotate->SetLocalEulerAngles(e);
  }
  // x and z are eased out over several steps (1.0 pending gives 0.2, then 0.16), but y is applied
  // whole; otherwise CheckStep would add a second lift on top of an unfinished one.
  const Vector3 applied{b.x * s, b.y, b.z * s};
  const Vector3 facing = rigidbody_->Rotation() * Vector3::Forward();
  Vector3 target = rigidbody_->Position() + applied + facing * (ForwardSpeed * engine::Time::FixedDeltaTime());
  if (UseBounds) target = Bounds.ClampPositionInsideBounds(target);
  rigidbody_->MovePosition(target);
  // Subtracted even where the bounds cut the move short, so a push against an edge is used up
  // instead of being stored.
  movementBuffer_ -= applied;
}

}  // namespace pruxa
