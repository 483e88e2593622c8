/*
 * Applies a whole-rig preset: offsets and speeds are tweened over the transition, while following
 * and tracking go through Switch, which sets them now or when the transition time is up.
 */
#include "game/gameplay/camera/CameraFullConfig.h"

#include "engine/tween/Tweens.h"
#include "game/gameplay/camera/RigTweens.h"

namespace pruxa {

namespace {

// The member pointer lets one helper serve both flags. With onEnd set and a delay of 0.5, the flag
// keeps its old value for half a second; otherwise it changes before the call returns.
void Switch(SimpleCameraController& rig, bool SimpleCameraController::*flag, bool value, bool onEnd, float delay) {
  if (!onEnd) {
    rig.*flag = value;
    return;
  }
  engine::Ref<SimpleCameraController> target = &rig;
  engine::Tweens::DelayedCall(delay, [target, flag, value] {
    if (SimpleCameraController* r = target.Get()) r->*flag = value;
  }).SetTarget(rig);
}

}  // namespace

void CameraFullConfig::ApplyConfig(SimpleCameraController* controller) {
  if (!controller) return;
  SimpleCameraController& rig = *controller;
  using R = SimpleCameraController;
  const float d = transitionDuration;
  Switch(rig, &R::IsFollowing, isFollowing, SetFollowingOnEnd, d);
  TweenRigValue(rig, &R::PositionOffset, positionOffset, d);
  TweenRigValue(rig, &R::FollowSpeed, followSpeed, d);
  Switch(rig, &R::IsTracking, isTracking, SetTrackingOnEnd, d);
  TweenRigValue(rig, &R::RotationOffset, rotationOffset, d);
  TweenRigValue(rig, &R::TrackSpeed, trackSpeed, d);
}

}  // namespace pruxa
