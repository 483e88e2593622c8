#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

class SimpleCameraController;

// The grouped camera preset of the older format: follow, rotate and track groups, each applied whole when its
// switch is on. Unlike NewCameraConfig it stops no running transition, so a rig parameter it animates may
// have an earlier transition running beside the new one.
class CameraConfig : public engine::DataAsset {
  ENGINE_TYPE(CameraConfig)
 public:
  bool useFollow = true;
  bool isFollowing = true;
  bool rotateOffsetWithTarget = false;
  engine::Vector3 positionOffset;
  float followSpeed = 0.1f;

  bool useRotate = true;
  bool isRotating = true;
  bool rotateWithTarget = false;
  engine::Vector3 rotationOffset;
  float rotateSpeed = 0.1f;

  bool useTrack = true;
  bool isTracking = false;
  engine::Vector3 trackOffset;
  float trackSpeed = 0.1f;

  float transitionDuration = 0.5f;

  void ApplyConfig(SimpleCameraController* controller);
};
ENGINE_JSON_NAMED(CameraConfig, (useFollow, "_useFollow"), (isFollowing, "_isFollowing"),
                  (rotateOffsetWithTarget, "_rotateOffsetWithTarget"), (positionOffset, "_positionOffset"),
                  (followSpeed, "_followSpeed"), (useRotate, "_useRotate"), (isRotating, "_isRotating"),
                  (rotateWithTarget, "_rotateWithTarget"), (rotationOffset, "_rotationOffset"),
                  (rotateSpeed, "_rotateSpeed"), (useTrack, "_useTrack"), (isTracking, "_isTracking"),
                  (trackOffset, "_trackOffset"), (trackSpeed, "_trackSpeed"),
                  (transitionDuration, "_transitionDuration"))

}  // namespace pruxa
