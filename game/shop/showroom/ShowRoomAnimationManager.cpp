/*
 * Drives the showroom model's animator, mostly by triggers, and pairs the offer poses with camera
 * presets. Some poses are held by a delayed routine that sets the animator's speed to zero. The
 * state methods cancel a waiting freeze before they choose a pose, and each trigger restores
 * normal speed, so an earlier hold does not carry over into the new pose. Shop poses use a
 * separate switch that leaves the camera alone.
 */
#include "game/shop/showroom/ShowRoomAnimationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/shop/rooms/RoomAnimationController.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShowRoomPlatform.h"

namespace pruxa {

namespace {
RenderCameraController* Camera() { return RenderCameraController::Instance.Get(); }
}  // namespace

void ShowRoomAnimationManager::OnEnable() { SetHandOpening(); }

// Replaces the editor's reference with the animator on this same object, or with nothing if it has
// none.
void ShowRoomAnimationManager::SetAnimator() { RewardedAnimator = gameObject()->GetComponent<engine::Animator>(); }

void ShowRoomAnimationManager::SetSpeed(float speed) {
  engine::Animator* animator = RewardedAnimator.Get();
  if (!animator) {
    engine::Log::Error("Animator NULL");
    return;
  }
  animator->SetSpeed(speed);
}

void ShowRoomAnimationManager::Trigger(int id) {
  // A freeze leaves the speed at zero, and an animator at zero speed would not move on to the
  // triggered pose.
  SetSpeed(1);
  if (engine::Animator* animator = RewardedAnimator.Get()) animator->SetTrigger(id);
}

void ShowRoomAnimationManager::StopDelay() {
  _animDelay.Stop();
  // The empty handle makes IsFreezePending answer false at once.
  _animDelay = engine::RoutineHandle();
}

engine::Routine ShowRoomAnimationManager::SpeedAfter(float seconds, float speed) {
  co_await engine::Wait::Seconds(seconds);
  SetSpeed(speed);
}

// Overwrites the handle without stopping the routine behind it, so call StopDelay first; otherwise
// an older freeze keeps running and can no longer be cancelled.
void ShowRoomAnimationManager::FreezeAfter(float seconds) { _animDelay = StartRoutine(SpeedAfter(seconds, 0)); }

void ShowRoomAnimationManager::SetRewardedBodyAnimation() {
  StopDelay();
  SetSpeed(1);
  // Jumps straight to the state, 4 seconds in, instead of using a trigger. The freeze comes 2
  // seconds later, so at normal speed she is held at about second 6.
  if (engine::Animator* animator = RewardedAnimator.Get()) animator->PlayInFixedTime("RewardedBody", 0, kRewardedBodyStart);
  FreezeAfter(kRewardedBodyFreeze);
}

void ShowRoomAnimationManager::SetAnimationState(RewardedAnimState state) {
  StopDelay();
  RenderCameraController* camera = Camera();
  switch (state) {
    case RewardedAnimState::Idle:
    case RewardedAnimState::Empty:
      if (camera) camera->SetShop();
      Trigger(Idle);
      break;
    case RewardedAnimState::Body:
      if (camera) camera->SetRewardedBody();
      SetRewardedBodyAnimation();
      break;
    case RewardedAnimState::Shoe:
      if (camera) camera->SetRewardedShoe();
      Trigger(RewardedShoe);
      break;
    case RewardedAnimState::CollectableItemShoes:
      if (camera) camera->SetCollectableItemShoes();
      Trigger(RewardedShoe);
      break;
    case RewardedAnimState::Jewel:
      if (camera) camera->SetShop();
      Trigger(Idle);
      // Jewel is the idle pose with the shop camera plus a turning platform; the turn is what sets
      // it apart from Idle.
      if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StartRotation(10, false);
      break;
    case RewardedAnimState::BonusLevel:
      if (camera) camera->SetBonusLevel();
      Trigger(GemBonus);
      break;
    case RewardedAnimState::Pet:
      Trigger(RewardedPet);
      if (camera) camera->SetCollectablePet();
      break;
    case RewardedAnimState::CollectableItemJewel:
      // Changes only the camera: the pose and the current speed stay, so a model already frozen
      // remains frozen.
      if (camera) camera->SetCollectableItemJewel();
      break;
    default: throw engine::ArgumentOutOfRange("state");
  }
}

void ShowRoomAnimationManager::SetAnimationStateShowRoom(RewardedAnimState state) {
  StopDelay();
  switch (state) {
    // Idle and Jewel share the item pose here, unlike SetAnimationState, which triggers Idle for
    // both.
    case RewardedAnimState::Idle:
    case RewardedAnimState::Jewel: Trigger(ShopItem); break;
    case RewardedAnimState::Body: Trigger(ShopBody); break;
    case RewardedAnimState::Shoe: Trigger(ShopShoe); break;
    case RewardedAnimState::Empty:
      // No trigger is sent: the room's own controller is enabled to take over.
      if (RoomAnimationController* room = RoomAnimationController::Instance.Get()) room->SetEnable(true);
      break;
    case RewardedAnimState::BonusLevel: Trigger(GemBonus); break;
    case RewardedAnimState::RoomUpgrade: Trigger(RoomUpgrade); break;
    default: throw engine::ArgumentOutOfRange("state");
  }
}

void ShowRoomAnimationManager::SetMagazineCoverAnimation() {
  StopDelay();
  Trigger(FashionWeek);
  FreezeAfter(kMagazineFreeze);
}

void ShowRoomAnimationManager::TriggerShopAnimation(ShopAnimState state) {
  switch (state) {
    // Idle keeps whatever pose is running.
    case ShopAnimState::Idle: break;
    case ShopAnimState::Shoe: Trigger(ShopShoe); break;
    case ShopAnimState::Item: Trigger(ShopItem); break;
    case ShopAnimState::Body: Trigger(ShopBody); break;
    default: throw engine::ArgumentOutOfRange("state");
  }
}

void ShowRoomAnimationManager::SetHandOpening() {
  // Written on enable; a later change to HandOpening reaches the animator only through another
  // call.
  if (engine::Animator* animator = RewardedAnimator.Get()) animator->SetFloat(HandOpeningId, HandOpening);
}

}  // namespace pruxa
