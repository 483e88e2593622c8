/*
 * Copies a grouped preset onto the camera rig. In each group that is switched on, the flags change
 * at once while offsets and speeds move to their new values over the shared transition time. A
 * group that is switched off leaves its rig values untouched.
 */
#include "game/gameplay/camera/CameraConfig.h"

#include "engine/tween/Tweens.h"
#include "game/gameplay/camera/RigTweens.h"

namespace pruxa {

void CameraConfig::ApplyConfig(SimpleCameraController* controller) {
  // Without a rig the call does nothing.
  if (!controller) return;
  SimpleCameraController& rig = *controller;
  using R = SimpleCameraController;
  const float d = transitionDuration;
  if (useFollow) {
    rig.IsFollowing = isFollowing;
    rig.RotateOffsetWithTarget = rotateOffsetWithTarget;
    TweenRigValue(rig, &R::PositionOffset, positionOffset, d);
    TweenRigValue(rig, &R::FollowSpeed, followSpeed, d);
  }
  if (useRotate) {
    rig.IsRotating = isRotating;
    rig.RotateWithTarget = rotateWithTarget;
    TweenRigValue(rig, &R::RotationOffset, rotationOffset, d);
    TweenRigValue(rig, &R::RotateSpeed, rotateSpeed, d);
  }
  if (useTrack) {
    rig.IsTracking = isTracking;
    TweenRigValue(rig, &R::TrackOffset, trackOffset, d);
    TweenRigValue(rig, &R::TrackSpeed, trackSpeed, d);
  }
}

}  // namespace pruxa
