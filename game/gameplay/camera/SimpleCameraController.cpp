/*
 * Moves the camera rig one smoothing step per tick towards a target pose. Tick takes the target
 * position from the follow marker and the target rotation from the fixed offset or, when tracking,
 * from the look direction, then blends the transform towards both. Awake must run first: it claims
 * the shared instance and records the starting pose that the level-initialized event restores.
 */
#include "game/gameplay/camera/SimpleCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"

namespace pruxa {

using engine::Quaternion;
using engine::Vector3;

engine::Camera* SimpleCameraController::Camera() const { return camera_.Get(); }

void SimpleCameraController::Awake() {
  // The first rig keeps the shared reference; a later one removes itself before it looks for a
  // camera or records a pose.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(gameObject()->Name() + " (" + TypeName() + ")" +
                         " is already in the scene and previous one has destroyed.");
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  camera_ = GetComponentInChildren<engine::Camera>(true);
  defaultPosition_ = targetPosition_ = transform()->Position();
  defaultRotation_ = targetRotation_ = transform()->Rotation();
}

void SimpleCameraController::OnEnable() {
  // Keeps a duplicate rejected in Awake from subscribing to the level event.
  if (Instance.Get() != this) return;
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &SimpleCameraController::ResetCameraTransform);
}

void SimpleCameraController::OnDisable() {
  subscriptions_.Clear();
}

void SimpleCameraController::Update() {
  if (!UseFixedUpdate) Tick();
}

void SimpleCameraController::FixedUpdate() {
  if (UseFixedUpdate) Tick();
}

void SimpleCameraController::ResetCameraTransform() {
  // The targets are reset along with the transform; otherwise a switched-off part would drag the
  // rig back to its old target on the next tick.
  targetPosition_ = defaultPosition_;
  targetRotation_ = defaultRotation_;
  transform()->SetPositionAndRotation(defaultPosition_, defaultRotation_);
}

Quaternion SimpleCameraController::AxisRotation(Vector3 axis) const {
  const CameraFollowTarget* follow = FollowedTarget.Get();
  if (!follow) return Quaternion::Identity();
  const Vector3 e = follow->Rotation().EulerAngles();
  // Each axis component scales one angle: with (0, 1, 0), a marker at Euler angles (10, 90, 0)
  // gives a pure 90 degree turn about up and its tilt is dropped.
  return Quaternion::AngleAxis(e.x * axis.x, Vector3::Right()) * Quaternion::AngleAxis(e.y * axis.y, Vector3::Up()) *
         Quaternion::AngleAxis(e.z * axis.z, Vector3::Forward());
}

void SimpleCameraController::Tick() {
  engine::Transform* t = transform();
  const Vector3 position = t->Position();
  // A part whose marker is missing keeps its last target, as a switched-off part does.
  if (IsFollowing)
    if (const CameraFollowTarget* follow = FollowedTarget.Get()) {
      const Vector3 offset = RotateOffsetWithTarget ? AxisRotation(OffsetRotateAxis) * PositionOffset : PositionOffset;
      targetPosition_ = follow->Position() + offset;
    }
  if (IsRotating) {
    const Quaternion q = Quaternion::Euler(RotationOffset);
    targetRotation_ = RotateWithTarget ? AxisRotation(RotateAxis) * q : q;
  }
  if (IsTracking)
    if (const CameraTrackTarget* track = TrackedTarget.Get()) {
      // Tracking comes after the rotation part and overwrites its result. With the marker exactly
      // at the rig there is no direction, and the earlier target stands.
      const Vector3 direction = (track->Position() - position).Normalized();
      if (direction.SqrMagnitude() > 0.0f) {
        Quaternion q = Quaternion::LookRotation(direction, Vector3::Up());
        if (TrackOffset != Vector3::Zero())
          q = Quaternion::AngleAxis(TrackOffset.y, Vector3::Up()) * q * Quaternion::Euler(TrackOffset.x, 0, TrackOffset.z);
        targetRotation_ = q;
      }
    }
  // With a factor of 0.1 and a gap of 10 the rig moves 1, then 0.9, and so on. The clamp keeps a
  // factor above 1 from overshooting.
  const Vector3 moved = position + (targetPosition_ - position) * engine::Mathf::Clamp01(FollowSpeed);
  const Quaternion turned = Quaternion::Lerp(t->Rotation(), targetRotation_, IsTracking ? TrackSpeed : RotateSpeed);
  t->SetPositionAndRotation(moved, turned);
}

}  // namespace pruxa
