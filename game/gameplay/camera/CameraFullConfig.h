#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonUtility.h"
#include "game/gameplay/camera/OldConfigs/CameraConfig.h"

namespace pruxa {

// An older whole-rig preset: follow offset and speed, tracking speed and rotation offset move over the
// transition; following and tracking switch at once or, when asked, when the transition ends.
class CameraFullConfig : public OldConfigs::CameraConfig {
  ENGINE_TYPE(CameraFullConfig)
 public:
  bool SetFollowingOnEnd = false;
  bool isFollowing = true;
  engine::Vector3 positionOffset;
  float followSpeed = 0.1f;
  bool SetTrackingOnEnd = false;
  bool isTracking = false;
  engine::Vector3 rotationOffset;
  float trackSpeed = 0.1f;
  float transitionDuration = 0.5f;

  // A delayed switch is bound to the rig: it does nothing once the rig is gone.
  void ApplyConfig(SimpleCameraController* controller) override;
};
ENGINE_JSON_NAMED(CameraFullConfig, (SetFollowingOnEnd, "_SetFollowingOnEnd"), (isFollowing, "_isFollowing"),
                  (positionOffset, "_positionOffset"), (followSpeed, "_followSpeed"),
                  (SetTrackingOnEnd, "_SetTrackingOnEnd"), (isTracking, "_isTracking"),
                  (rotationOffset, "_rotationOffset"), (trackSpeed, "_trackSpeed"),
                  (transitionDuration, "_transitionDuration"))

}  // namespace pruxa
