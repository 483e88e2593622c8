/*
 * Applies a preset to the camera rig and captures one back from it. Applying first kills the
 * transitions in the shared slots, then writes the used flags directly and starts one tween for
 * each used number or vector. The tweens write the rig's public fields, which the rig reads on its
 * ticks, so the visible motion is the rig's own smoothing on top of the transition.
 */
#include "game/gameplay/camera/NewCameraConfig.h"

#include "engine/core/Statics.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

using engine::Vector3;

std::array<engine::Tween, NewCameraConfig::kSlotCount> NewCameraConfig::Tweens;

namespace {

const engine::StaticReset kReset([] { NewCameraConfig::Tweens.fill({}); });

template <class V>
void Animate(SimpleCameraController& rig, V SimpleCameraController::*field, V end, float duration,
             engine::Tween& slot) {
  // The accessors run after this function has returned, so they hold the rig's address and must
  // not run once the rig is gone; the tween is bound to the rig for that reason.
  SimpleCameraController* p = &rig;
  slot = engine::Tweens::To<V>([p, field] { return p->*field; }, [p, field](V v) { p->*field = v; }, end, duration)
             .SetTarget(rig);
}

template <class V, class C>
void AnimateUsed(const C& config, SimpleCameraController& rig, V SimpleCameraController::*field, float duration,
                 engine::Tween& slot) {
  if (config.UseConfig) Animate(rig, field, config.Value, duration, slot);
}

void SetUsed(const ConfigBool& config, bool& field) {
  if (config.UseConfig) field = config.Value;
}

}  // namespace

void NewCameraConfig::ApplyConfig(SimpleCameraController* controller) {
  // Runs before the null check, so applying to no rig still halts the transitions. Parameters this
  // preset leaves unused are halted too: a FollowSpeed moving from 0.1 to 0.5 and cut at 0.3 stays
  // at 0.3.
  for (engine::Tween& t : Tweens) t.Kill(false);
  if (!controller) return;
  SimpleCameraController& rig = *controller;
  const float d = transitionDuration;
  using R = SimpleCameraController;
  SetUsed(isFollowing, rig.IsFollowing);
  AnimateUsed(positionOffset, rig, &R::PositionOffset, d, Tweens[kPositionOffset]);
  SetUsed(rotateOffsetWithTarget, rig.RotateOffsetWithTarget);
  AnimateUsed(offsetRotateAxis, rig, &R::OffsetRotateAxis, d, Tweens[kOffsetRotateAxis]);
  AnimateUsed(followSpeed, rig, &R::FollowSpeed, d, Tweens[kFollowSpeed]);
  SetUsed(isRotating, rig.IsRotating);
  AnimateUsed(rotationOffset, rig, &R::RotationOffset, d, Tweens[kRotationOffset]);
  SetUsed(rotateWithTarget, rig.RotateWithTarget);
  AnimateUsed(rotateAxis, rig, &R::RotateAxis, d, Tweens[kRotateAxis]);
  AnimateUsed(rotateSpeed, rig, &R::RotateSpeed, d, Tweens[kRotateSpeed]);
  SetUsed(isTracking, rig.IsTracking);
  AnimateUsed(trackOffset, rig, &R::TrackOffset, d, Tweens[kTrackOffset]);
  AnimateUsed(trackSpeed, rig, &R::TrackSpeed, d, Tweens[kTrackSpeed]);
}

// Marks each field as used, so applying the result later restores all thirteen rig parameters.
// Captured during a transition, it records the in-between values.
void NewCameraConfig::ReadFromCameraController(const SimpleCameraController& instance) {
  isFollowing = {true, instance.IsFollowing};
  positionOffset = {true, instance.PositionOffset};
  rotateOffsetWithTarget = {true, instance.RotateOffsetWithTarget};
  offsetRotateAxis = {true, instance.OffsetRotateAxis};
  followSpeed = {true, instance.FollowSpeed};
  isRotating = {true, instance.IsRotating};
  rotationOffset = {true, instance.RotationOffset};
  rotateWithTarget = {true, instance.RotateWithTarget};
  rotateAxis = {true, instance.RotateAxis};
  rotateSpeed = {true, instance.RotateSpeed};
  isTracking = {true, instance.IsTracking};
  trackOffset = {true, instance.TrackOffset};
  trackSpeed = {true, instance.TrackSpeed};
  transitionDuration = 0.5f;
}

// Without a rig this passes null, which only stops the running transitions.
void NewCameraConfig::SetConfig() { ApplyConfig(SimpleCameraController::Instance.Get()); }

}  // namespace pruxa
