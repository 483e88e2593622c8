/*
 * Moves one camera between preset poses and chooses where its picture goes. The named setters pick
 * a pose and pass it to one of two movers, one jumping and one tweening; both first reset the far
 * plane and stop what is still running. Some setters also switch the drag hint. The camera
 * reference is filled in Awake; without it the transform still moves, while lens and output
 * changes are skipped.
 */
#include "game/shop/showroom/RenderCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"

namespace pruxa {

void RenderCameraController::Awake() {
  // A component that fails to claim the instance stops here, with no camera and the remote switch
  // left false.
  if (!ClaimInstance(this, Instance)) return;
  _camera = gameObject()->GetComponent<engine::Camera>();
  _changeBodyCam = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::UNLOCK_CHAR_POS, false, true);
}

void RenderCameraController::StopMoves() {
  _activeSequence.Kill();
  // A field of view still tweening from an earlier move would overwrite this move's.
  _fovTween.Kill();
}

void RenderCameraController::SetPositionAndRotation(engine::Vector3 position, engine::Vector3 rotation, int fov) {
  engine::Camera* camera = _camera.Get();
  // Undoes the longer range SetDirectSalesBonusLevel leaves behind, 120 by default against 50.
  if (camera) camera->SetFarClipPlane(static_cast<float>(DefaultFar));
  // Without this, a tween still running would pull the camera off the new pose.
  StopMoves();
  transform()->SetPosition(position);
  transform()->SetLocalEulerAngles(rotation);
  if (camera) camera->SetFieldOfView(static_cast<float>(fov == -1 ? Presets.DefaultFOV : fov));
}

void RenderCameraController::TweenPositionAndRotation(engine::Vector3 position, engine::Vector3 rotation, float tweenTime,
                                                      int fov) {
  engine::Camera* camera = _camera.Get();
  if (camera) camera->SetFarClipPlane(static_cast<float>(DefaultFar));
  StopMoves();
  _activeSequence = engine::Tweens::NewSequence();
  // Move and rotation share one sequence, time and ease, so they arrive together.
  _activeSequence.Append(engine::Tweens::Move(*transform(), position, tweenTime).SetEase(Presets.ShopEase));
  _activeSequence.Join(engine::Tweens::LocalRotate(*transform(), rotation, tweenTime).SetEase(Presets.ShopEase));
  // Kept outside the sequence, which is why StopMoves kills two handles. It lasts as long as the
  // move but is not given ShopEase.
  if (camera)
    _fovTween = engine::Tweens::FieldOfView(*camera, static_cast<float>(fov == -1 ? Presets.DefaultFOV : fov), tweenTime);
}

// The setters pass 0 for the body, 1 for items and SetSimpPet, and 2 for shoes. SetShopPet,
// SetShop and SetRoomUpgrade leave the hint as it is.
void RenderCameraController::DragHint(int index) {
  if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->SetUI(index);
}

void RenderCameraController::SetRewardedShoe() { SetPositionAndRotation(Presets.ShoePosition, Presets.ShoeRotation, -1); }
void RenderCameraController::SetRewardedBody() { SetPositionAndRotation(Presets.BodyPosition, Presets.BodyRotation, -1); }
void RenderCameraController::SetCollectableItemShoes() {
  SetPositionAndRotation(Presets.CollectableItemShoesPosition, Presets.CollectableItemShoesRotation, -1);
}
void RenderCameraController::SetCollectableItemJewel() {
  SetPositionAndRotation(Presets.CollectableItemJewelPosition, Presets.CollectableItemJewelRotation, -1);
}
void RenderCameraController::SetFashionWeek() {
  SetPositionAndRotation(Presets.FashionWeekPosition, Presets.FashionWeekRotation, Presets.FashionWeekFOV);
}
void RenderCameraController::SetFashionCoverWeek() {
  SetPositionAndRotation(Presets.FashionWeekCoverPosition, Presets.FashionWeekCoverRotation, -1);
}
void RenderCameraController::SetBonusLevel() {
  SetPositionAndRotation(Presets.BonusLevelPosition, Presets.BonusLevelRotation, Presets.BonusLevelFOV);
}
void RenderCameraController::SetDirectSalesBonusLevel() {
  SetPositionAndRotation(Presets.DirectSalesPosition, Presets.DirectSalesRotation, Presets.DirectSalesFOV);
  // Must follow the pose call, which has just set the far plane to DefaultFar.
  if (engine::Camera* camera = _camera.Get()) camera->SetFarClipPlane(static_cast<float>(DirectSalesFar));
}
void RenderCameraController::SetCollectablePet() {
  SetPositionAndRotation(Presets.CollectablePetPosition, Presets.CollectablePetRotation, -1);
}
void RenderCameraController::SetShopPet() { SetPositionAndRotation(Presets.ShopPetPosition, Presets.ShopPetRotation, -1); }
void RenderCameraController::SetShop() { SetPositionAndRotation(Presets.ShopPosition, Presets.ShopRotation, -1); }

void RenderCameraController::SetShopShoe() {
  TweenPositionAndRotation(Presets.ShopShoePosition, Presets.ShopShoeRotation, Presets.ShopDuration, -1);
  DragHint(2);
}
void RenderCameraController::SetShopBody(bool instant) {
  if (instant)
    SetPositionAndRotation(Presets.ShopBodyPosition, Presets.ShopBodyRotation, -1);
  else
    TweenPositionAndRotation(Presets.ShopBodyPosition, Presets.ShopBodyRotation, Presets.ShopDuration, -1);
  DragHint(0);
}
void RenderCameraController::SetShopItem() {
  TweenPositionAndRotation(Presets.ShopItemPosition, Presets.ShopItemRotation, Presets.ShopDuration, -1);
  DragHint(1);
}
void RenderCameraController::SetModelsShoe() {
  TweenPositionAndRotation(Presets.ModelsShoePosition, Presets.ModelsShoeRotation, Presets.ModelsDuration, Presets.ModelsLevelFOV);
  DragHint(2);
}
void RenderCameraController::SetModelsBody(bool instant) {
  if (instant)
    SetPositionAndRotation(Presets.ModelsBodyPosition, Presets.ModelsBodyRotation, Presets.ModelsLevelFOV);
  else
    TweenPositionAndRotation(Presets.ModelsBodyPosition, Presets.ModelsBodyRotation, Presets.ModelsDuration,
                             Presets.ModelsLevelFOV);
  DragHint(0);
}
void RenderCameraController::SetModelsItem() {
  TweenPositionAndRotation(Presets.ModelsItemPosition, Presets.ModelsItemRotation, Presets.ModelsDuration, Presets.ModelsLevelFOV);
  DragHint(1);
}
void RenderCameraController::SetSimpPet() {
  // Borrows the model pages' duration and field of view.
  TweenPositionAndRotation(Presets.SimpPetPos, Presets.SimpPetRot, Presets.ModelsDuration, Presets.ModelsLevelFOV);
  DragHint(1);
}
void RenderCameraController::SetRoomUpgrade() {
  // The time of 1 is fixed here rather than taken from the presets, twice the default
  // ModelsDuration of 0.5.
  TweenPositionAndRotation(Presets.RoomUpdatePosition, Presets.RoomUpdateRotation, 1.0f, Presets.ModelsLevelFOV);
}

// Moves nothing itself: SetRewardedBody uses the new position on its next call. The former
// BodyPosition is overwritten in these presets, not saved.
void RenderCameraController::SetUnlockCam() { Presets.BodyPosition = Presets.BodyPositionNEW; }

void RenderCameraController::ActivateRenderTexture(bool active) {
  engine::Camera* game = SimpleCameraController::Instance ? SimpleCameraController::Instance->Camera() : nullptr;
  engine::Camera* camera = _camera.Get();
  // The game camera draws only while this one fills the texture. It is switched even when this
  // component has no camera.
  if (game) game->SetEnabled(active);
  if (!camera) return;
  // An empty handle clears the target, and the camera then draws to the screen.
  camera->SetTargetTexture(active ? UiRenderTexture : engine::AssetHandle<engine::RenderTexture>());
  camera->SetUsePhysicalProperties(!active);
}

void RenderCameraController::SetDSCamera() {
  // No pose method touches the clear flags, so the skybox stays until ResetDSCamera.
  if (engine::Camera* camera = _camera.Get()) camera->SetClearFlags(engine::CameraClearFlags::Skybox);
}

void RenderCameraController::ResetDSCamera() {
  if (engine::Camera* camera = _camera.Get()) camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
}

}  // namespace pruxa
