#pragma once
#include <array>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonUtility.h"
#include "engine/tween/Tween.h"

namespace pruxa {

class SimpleCameraController;

// A preset value: applied only when `UseConfig` is set.
struct ConfigBool {
  bool UseConfig = false;
  bool Value = false;
};
ENGINE_JSON(ConfigBool, UseConfig, Value)

struct ConfigFloat {
  bool UseConfig = false;
  float Value = 0.0f;
};
ENGINE_JSON(ConfigFloat, UseConfig, Value)

struct ConfigVector3 {
  bool UseConfig = false;
  engine::Vector3 Value;
};
ENGINE_JSON(ConfigVector3, UseConfig, Value)

// A camera preset: switches the rig's flags at once and moves its numbers and vectors over the transition.
class NewCameraConfig : public engine::DataAsset {
  ENGINE_TYPE(NewCameraConfig)
 public:
  // One slot per animated rig parameter, shared by every preset: the last transition started for it.
  enum Slot { kPositionOffset, kOffsetRotateAxis, kFollowSpeed, kRotationOffset, kRotateAxis, kRotateSpeed,
              kTrackOffset, kTrackSpeed, kSlotCount };
  static std::array<engine::Tween, kSlotCount> Tweens;

  ConfigBool isFollowing;
  ConfigVector3 positionOffset;
  ConfigBool rotateOffsetWithTarget;
  ConfigVector3 offsetRotateAxis;
  ConfigFloat followSpeed;
  ConfigBool isRotating;
  ConfigVector3 rotationOffset;
  ConfigBool rotateWithTarget;
  ConfigVector3 rotateAxis;
  ConfigFloat rotateSpeed;
  ConfigBool isTracking;
  ConfigVector3 trackOffset;
  ConfigFloat trackSpeed;
  float transitionDuration = 0.5f;

  // Stops every running preset transition where it is (never completes it), then applies the used fields.
  void ApplyConfig(SimpleCameraController* controller);
  // Every field in use with the rig's current value, over 0.5 s.
  void ReadFromCameraController(const SimpleCameraController& instance);
  void SetConfig();
};
ENGINE_JSON_NAMED(NewCameraConfig, (isFollowing, "_isFollowing"), (positionOffset, "_positionOffset"),
                  (rotateOffsetWithTarget, "_rotateOffsetWithTarget"), (offsetRotateAxis, "_offsetRotateAxis"),
                  (followSpeed, "_followSpeed"), (isRotating, "_isRotating"), (rotationOffset, "_rotationOffset"),
                  (rotateWithTarget, "_rotateWithTarget"), (rotateAxis, "_rotateAxis"), (rotateSpeed, "_rotateSpeed"),
                  (isTracking, "_isTracking"), (trackOffset, "_trackOffset"), (trackSpeed, "_trackSpeed"),
                  (transitionDuration, "_transitionDuration"))

}  // namespace pruxa
