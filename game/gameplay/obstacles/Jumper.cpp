/*
 * Throws the character along a computed ballistic arc when her sensor touches the ramp. The touch
 * fixes the start and landing points and schedules the throw. The throw swaps gravity, rig, camera
 * and forward speed for the flight, then schedules the landing that puts them back. Both steps
 * hold references and check them, since the ramp or the character may be gone by the time a
 * delayed call runs.
 */
#include "game/gameplay/obstacles/Jumper.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/camera/CameraOffsetController.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/pickups/LevelData.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"

namespace pruxa {

using engine::Vector3;
using States = CharacterStateController::States;

// Rise and fall are timed separately because the two ends differ in height. With base y 0, target
// y 2, offset 5 and gravity 10, the apex is 7, the speed sqrt(140) = 11.83, the rise 1.18 s, the
// fall from 7 to 2 takes 1 s, and the flight 2.18 s. A target at or below the base leaves the apex
// at the offset and lengthens the fall.
JumpArc JumpArc::Between(Vector3 base, Vector3 target, float yOffset, float gravity) {
  JumpArc arc;
  arc.height = target.y > base.y ? yOffset + (target.y - base.y) : yOffset;
  // Written as a negation so that NaN is refused too; the arc returned then still has valid =
  // false.
  if (!(arc.height > 0)) return arc;
  arc.speed = std::sqrt(2 * gravity * arc.height);
  arc.upTime = arc.speed / gravity;
  arc.downTime = std::sqrt(2 * (base.y + arc.height - target.y) / gravity);
  arc.flightTime = arc.upTime + arc.downTime;
  // A negative offset under a higher target puts the apex below the target, so the fall time is
  // the root of a negative number; the finite check catches that NaN.
  arc.valid = std::isfinite(arc.flightTime) && arc.flightTime > 0;
  return arc;
}

void Jumper::OnInteracted(Interactor& interactor) {
  engine::Rigidbody* body = interactor.Rigidbody();
  if (!body) return;
  // SetRigActivity finds the animator through this reference, so it must be set before the throw.
  character_ = body->transform();
  // Zero means not cached yet. Later touches keep the first speed until ResetObject clears it.
  if (forwardSpeed_ == 0)
    if (CharacterController* cc = interactor.CharacterController()) forwardSpeed_ = cc->ForwardCacheSpeed;
  // Both points are taken at the touch, not after TriggerDelay, so the arc is computed from where
  // the body was on contact.
  const Vector3 target = (TargetObject ? TargetObject->Position() : transform()->Position()) + TargetOffset;
  const Vector3 base = body->Position();
  engine::Ref<Interactor> sensor(&interactor);
  engine::Ref<engine::Rigidbody> thrown(body);
  engine::Ref<Jumper> self(this);
  // Bound to the character: a character replaced before the throw is not touched.
  engine::Tweens::DelayedCall(TriggerDelay, [=] {
    if (self && sensor && thrown) self->ThrowCharacter(*sensor.Get(), *thrown.Get(), target, base);
  }).SetTarget(*body->gameObject());
}

void Jumper::ThrowCharacter(Interactor& interactor, engine::Rigidbody& body, Vector3 target, Vector3 base) {
  const JumpArc arc = JumpArc::Between(base, target, YOffset, Gravity);
  // Checked before anything is changed, so a refused throw leaves gravity, rig, camera and speed
  // as they were.
  if (!arc.valid) {
    engine::Log::Error("Jumper on " + gameObject()->Name() + " cannot throw: apex " + std::to_string(arc.height) +
                       ", flight time " + std::to_string(arc.flightTime));
    return;
  }
  TapticVurn::Light();
  CharacterStateController* states = interactor.StateController();
  Audio::Play(states && states->GetGender() ? AudioType::ManWoohoo : AudioType::WomanWoohoo);
  // The arc was timed with this same Gravity; under another value the body would not come down at
  // flightTime. It applies to the whole physics world until FinishFlight replaces it.
  engine::Physics::SetGravity({0, -Gravity, 0});
  SetRigActivity(false);
  for (auto& animation : JumpAnimations)
    if (engine::Animation* a = animation.Get()) a->Play();
  SetCameraConfig(interactor);

  // With the default threshold of 3 s, a flight of 2.18 s is a short jump.
  if (states) states->SetState(arc.flightTime > TimeThreshold ? States::LongJump : States::ShortJump);
  body.SetVelocity({0, arc.speed, 0});
  if (states) states->GenerateRandomNumber();
  engine::Ref<CharacterStateController> stateRef(states);
  // The fall state starts halfway up, before the apex: a rise of 1.18 s switches at 0.59 s.
  engine::Tweens::DelayedCall(arc.upTime * 0.5f, [stateRef] {
    if (stateRef) stateRef->SetState(States::Fall);
  }).SetTarget(*body.gameObject());
  // Spreads the z distance over the whole flight: 21.8 units in 2.18 s need a speed of 10.
  if (CharacterController* cc = interactor.CharacterController())
    cc->SetForwardSpeed((target.z - base.z) / arc.flightTime, 0);

  engine::Ref<Interactor> sensor(&interactor);
  engine::Ref<Jumper> self(this);
  // Copied, so a ResetObject during the flight can't turn the speed restored at landing into 0.
  const float cached = forwardSpeed_;
  engine::Tweens::DelayedCall(arc.flightTime, [=] {
    if (self && sensor) self->FinishFlight(*sensor.Get(), cached);
  }).SetTarget(*body.gameObject());
}

void Jumper::SetRigActivity(bool isActive) {
  engine::Transform* character = character_.Get();
  auto* animator = character ? character->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
  if (!animator) return;
  if (auto* rigs = animator->gameObject()->GetComponent<engine::RigBuilder>()) rigs->SetAllActive(isActive);
}

// Moves the camera up and back with the heel stack: height 4 gives y = 3 + 1.82 = 4.82 and z = -3
// - 6.5 = -9.5. The offsets are written into the preset itself before it is applied; without heels
// or a preset the camera stays as it is.
void Jumper::SetCameraConfig(Interactor& interactor) {
  const HeelController* heels = interactor.HeelController();
  NewCameraConfig* preset = JumperCameraConfig.Get();
  if (!heels || !preset) return;
  const float height = static_cast<float>(heels->Height);
  preset->positionOffset.Value.y = height * 0.75f + 1.82f;
  preset->positionOffset.Value.z = height * -0.75f - 6.5f;
  preset->ApplyConfig(SimpleCameraController::Instance.Get());
}

void Jumper::FinishFlight(Interactor& interactor, float speedCache) {
  SetRigActivity(true);
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  if (NewCameraConfig* preset = DefaultCameraConfig.Get()) preset->ApplyConfig(rig);
  if (auto* offset = rig ? rig->GetComponent<CameraOffsetController>() : nullptr) offset->UpdateCameraOffset(1.0f);
  if (CharacterController* cc = interactor.CharacterController()) {
    cc->SetForwardSpeed(speedCache, 0);
    // Gravity after the landing follows the runner's speed rather than a constant: a cached speed
    // of 8 gives -20.
    engine::Physics::SetGravity({0, cc->ForwardCacheSpeed * -2.5f, 0});
  }
}

// Without a target the position is stored as zero; the loader ignores it when it has no target
// either.
std::string Jumper::GetData() {
  return engine::JsonUtility::ToJson(JumpData{TargetObject ? TargetObject->LocalPosition() : Vector3::Zero(), YOffset});
}

void Jumper::LoadData(const std::string& data) {
  auto d = LevelData::Read<JumpData>(data, "Jumper on " + gameObject()->Name());
  if (engine::Transform* t = TargetObject.Get()) t->SetLocalPosition(d.p);
  YOffset = d.y;
}

}  // namespace pruxa
