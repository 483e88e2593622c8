/*
 * Stages the showroom for a fashion-week screen and takes it down again. Enter opens the showroom
 * camera and then sets the framing, background and outfit the stage calls for, and Exit undoes the
 * backgrounds and closes the camera. The managers are looked up on each call and skipped when
 * absent, so either call can run without a showroom.
 */
#include "game/modes/fashionweek/FashionWeekShowroom.h"

#include "game/economy/DSManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"

namespace pruxa {

namespace {

// The player's outfit, in the campaign's look when the campaign's own city is staged.
void Dress(ShopShowRoomCharacterManager::UseCase useCase, ItemType type, bool campaignLook) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ShopShowRoomCharacterManager* dresser = ShopShowRoomCharacterManager::Instance.Get();
  if (!inventory || !dresser) return;
  // The campaign look is applied to this local state, which goes to the dresser, and not through
  // the inventory. The result of the attempt is not checked: the dresser gets the state either
  // way.
  UserActiveGameState snapshot = inventory->GetUserActiveGameState();
  if (campaignLook) InventoryUtility::TryUpdateToDirectSalesState(snapshot);
  dresser->SetExtension(snapshot, useCase, type);
}

}  // namespace

void FashionWeekShowroom::Enter(FashionWeekStage stage, bool campaignCity) {
  ShopShowroomManager* room = ShopShowroomManager::Instance.Get();
  RenderCameraController* camera = RenderCameraController::Instance.Get();
  if (room) room->OpenShowRoomCamera(true);
  switch (stage) {
    case FashionWeekStage::Offer:
      if (camera) camera->SetBonusLevel();
      if (room) room->ActivateBonusLevelBackground(true);
      Dress(ShopShowRoomCharacterManager::UseCase::BonusLevel, ItemType::EMPTY, false);
      break;
    // This stage uses the campaign look whatever campaignCity says; only the magazine cover reads
    // that flag.
    case FashionWeekStage::BonusOffer:
      if (camera) {
        camera->SetDirectSalesBonusLevel();
        camera->SetDSCamera();
      }
      if (room) {
        room->ActivateFashionWeekBackground(true);
        room->SetDirectSalesItem(DSManager::GetInstance().type);
      }
      Dress(ShopShowRoomCharacterManager::UseCase::FashionWeekOffer, ItemType::SKIN, true);
      break;
    case FashionWeekStage::MagazineCover:
      if (camera) camera->SetFashionCoverWeek();
      Dress(ShopShowRoomCharacterManager::UseCase::MagazineCover, ItemType::SKIN, campaignCity);
      break;
  }
}

void FashionWeekShowroom::Exit(bool campaignCity) {
  ShopShowroomManager* room = ShopShowroomManager::Instance.Get();
  // The flag must be true after BonusOffer: with false, the fashion-week background, the
  // direct-sales item and its camera setup stay in place.
  if (campaignCity) {
    if (room) {
      room->ActivateFashionWeekBackground(false);
      room->SetDirectSalesItem(DSType::None);
    }
    if (RenderCameraController* camera = RenderCameraController::Instance.Get()) camera->ResetDSCamera();
  }
  if (room) {
    room->CloseShowRoomCamera();
    room->ActivateBonusLevelBackground(false);
  }
}

}  // namespace pruxa
