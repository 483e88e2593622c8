/*
 * Ties camera distance and field of view to the number of heels. ResetFOV runs on level
 * initialisation and body change, moves the height listener to the current character and sets the
 * view at once. Later height changes reach UpdateCameraOffset, which eases the view and writes the
 * offset directly, or eases both when given a time. The targets are computed from defaults
 * captured once, so repeated changes do not add up.
 */
#include "game/gameplay/camera/CameraOffsetController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/gameplay/camera/CameraTargets.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/camera/NewCameraConfig.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

using engine::Vector3;

namespace {
// UpdateCameraOffset is overloaded; the typed pointer picks the int version, and adding and
// removing the listener both use it.
constexpr void (CameraOffsetController::*kOnHeight)(int) = &CameraOffsetController::UpdateCameraOffset;
}

void CameraOffsetController::Start() { InitializeCameraConf(); }

void CameraOffsetController::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &CameraOffsetController::ResetFOV);
  subscriptions_.Add(CharacterManager::onBodyChange, this, &CameraOffsetController::ResetFOV);
}

void CameraOffsetController::OnDisable() {
  subscriptions_.Clear();
}

void CameraOffsetController::InitializeCameraConf() {
  // The defaults are read only once. Reading the field of view again later would take a view
  // already widened by heels as the new base.
  if (cameraController_) return;
  cameraController_ = GetComponent<SimpleCameraController>();
  if (engine::Camera* camera = cameraController_ ? cameraController_->Camera() : nullptr)
    defaultFov_ = camera->FieldOfView();
  if (NewCameraConfig* config = gameplayConfig.Get()) defaultOffset_ = config->positionOffset.Value;
}

int CameraOffsetController::Height() const {
  const HeelController* heels = heelController_.Get();
  // Without a bound heel stack the height is zero, which gives the default view.
  return heels ? heels->Height : 0;
}

Vector3 CameraOffsetController::TargetOffset() const {
  // The direction is normalised, so only the multiplier sets the length: 4 heels at 0.5 move the
  // camera 2 units, which along (0, 1, -1) is about 1.41 up and 1.41 back.
  return defaultOffset_ + DistanceDirection.Normalized() * (OffsetHeightMultiplier * static_cast<float>(Height()));
}

// With a base of 60 and 1 degree per heel, 4 heels give 64.
float CameraOffsetController::TargetFov() const { return defaultFov_ + FovIncrease * static_cast<float>(Height()); }

float CameraOffsetController::GetFov() const {
  const SimpleCameraController* rig = cameraController_.Get();
  const engine::Camera* camera = rig ? rig->Camera() : nullptr;
  return camera ? camera->FieldOfView() : defaultFov_;
}

void CameraOffsetController::SetFov(float fov) {
  const SimpleCameraController* rig = cameraController_.Get();
  if (engine::Camera* camera = rig ? rig->Camera() : nullptr) camera->SetFieldOfView(fov);
}

void CameraOffsetController::ResetFOV() {
  // Follows the camera's character from level to level: moved here, not paired with enable.
  if (HeelController* old = heelController_.Get()) old->OnHeightChanged.Remove(this, kOnHeight);
  engine::GameObject* character = CurrentCameraCharacter();
  heelController_ = character ? character->GetComponent<HeelController>() : nullptr;
  if (HeelController* heels = heelController_.Get()) heels->OnHeightChanged.Add(this, kOnHeight);
  // A level may be initialised before Start has run, so the defaults are captured here before
  // SetFov changes the camera.
  InitializeCameraConf();
  SetFov(TargetFov());
  // A checkpoint restart starts on the saved stack: the offset counts it at once, as the field of view does
  // (the checkpoint presets leave the offset to this), so the camera is not left below her.
  if (Height() > 0)
    if (SimpleCameraController* rig = cameraController_.Get()) rig->PositionOffset = TargetOffset();
}

void CameraOffsetController::StartFovTween() {
  // Heels can change again within the duration; the old tween is stopped so that two do not write
  // the view together. The new one starts from the current view.
  fovTween_.Kill(false);
  fovTween_ = engine::Tweens::To<float>([this] { return GetFov(); }, [this](float v) { SetFov(v); }, TargetFov(),
                                        FovDuration)
                  .SetEase(engine::Ease::OutQuad)
                  .SetTarget(*this);
}

// The argument is unused because the target functions read the height from the heel stack itself.
void CameraOffsetController::UpdateCameraOffset(int) {
  StartFovTween();
  if (SimpleCameraController* rig = cameraController_.Get()) rig->PositionOffset = TargetOffset();
}

void CameraOffsetController::UpdateCameraOffset(float time) {
  StartFovTween();
  SimpleCameraController* rig = cameraController_.Get();
  if (!rig) return;
  // Not kept: nothing stops it, as a ramp's landing expects.
  engine::Tweens::To<Vector3>([rig] { return rig->PositionOffset; }, [rig](Vector3 v) { rig->PositionOffset = v; },
                              TargetOffset(), time)
      .SetTarget(*rig);
}

}  // namespace pruxa
