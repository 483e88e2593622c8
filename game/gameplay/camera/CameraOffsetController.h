#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/camera/NewCameraConfig.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

// Moves the rig back and widens its view as the heel stack grows.
class CameraOffsetController : public engine::Component {
  ENGINE_TYPE(CameraOffsetController)
 public:
  // Editor data.
  engine::Vector3 DistanceDirection{0, 1, -1};  // used normalised
  float OffsetHeightMultiplier = 0.5f;          // offset length per heel
  float FovIncrease = 1.0f;                     // degrees per heel
  float FovDuration = 0.5f;
  engine::Ref<NewCameraConfig> gameplayConfig;  // its position offset is the offset at zero heels

  // Re-binds to the current character's heel stack and sets the view for its height at once.
  void ResetFOV();
  // The heel stack changed: the view eases to the new height, the offset is written at once.
  void UpdateCameraOffset(int ignored);
  // As above, with the offset eased over `time` seconds too.
  void UpdateCameraOffset(float time);
  float GetFov() const;
  void SetFov(float fov);

  engine::Vector3 TargetOffset() const;
  float TargetFov() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitializeCameraConf();
  void StartFovTween();
  int Height() const;

  engine::Ref<HeelController> heelController_;
  engine::Ref<SimpleCameraController> cameraController_;
  engine::Vector3 defaultOffset_;
  float defaultFov_ = 60.0f;
  engine::Tween fovTween_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
