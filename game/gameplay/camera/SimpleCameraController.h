#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/gameplay/camera/CameraTargets.h"

namespace pruxa {

// The runway camera rig: each tick it moves towards a pose derived from the character's two markers. The
// speeds are lerp factors per tick, not per second.
class SimpleCameraController : public engine::Component {
  ENGINE_TYPE(SimpleCameraController)
 public:
  static inline engine::Ref<SimpleCameraController> Instance;

  engine::Ref<CameraFollowTarget> FollowedTarget;
  engine::Ref<CameraTrackTarget> TrackedTarget;
  bool UseFixedUpdate = false;  // tick in the physics step instead of every frame

  bool IsFollowing = true;
  engine::Vector3 PositionOffset{0, 5, -6};
  bool RotateOffsetWithTarget = false;
  engine::Vector3 OffsetRotateAxis{0, 1, 0};
  float FollowSpeed = 0.1f;

  bool IsRotating = true;
  engine::Vector3 RotationOffset{30, 0, 0};
  bool RotateWithTarget = false;
  engine::Vector3 RotateAxis{0, 1, 0};
  float RotateSpeed = 0.1f;

  bool IsTracking = false;
  engine::Vector3 TrackOffset;
  float TrackSpeed = 0.1f;

  // The camera among the rig's children, found when the rig was created.
  engine::Camera* Camera() const;

  // Target and actual pose back to the rig's creation pose; its parameters are not touched.
  void ResetCameraTransform();
  // One step towards the target pose.
  void Tick();

  engine::Vector3 TargetPosition() const { return targetPosition_; }
  engine::Quaternion TargetRotation() const { return targetRotation_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // Rotation by the marker's Euler angles scaled per axis: about right, then up, then forward.
  engine::Quaternion AxisRotation(engine::Vector3 axis) const;

  engine::Ref<engine::Camera> camera_;
  engine::Vector3 defaultPosition_;
  engine::Quaternion defaultRotation_ = engine::Quaternion::Identity();
  engine::Vector3 targetPosition_;
  engine::Quaternion targetRotation_ = engine::Quaternion::Identity();
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
