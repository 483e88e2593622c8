/*
 * Drives the showroom by handing its calls on to scene managers, and keeps no state of its own.
 * Entering switches on the stage camera, the turning platform and dragging; leaving switches them
 * off again. Outfit changes go separately to the runway character and to the showroom model, while
 * page changes move the render camera. Each manager is looked up at the moment of use and skipped
 * if absent.
 */
#include "game/shop/showroom/P1Showroom.h"

#include "game/core/MapManager.h"
#include "game/gameplay/pet/PetGemStateManager.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShopShowroomPetManager.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"
#include "game/shop/showroom/ShowRoomPlatform.h"

namespace pruxa {

namespace {
ShopShowroomManager* Stage() { return ShopShowroomManager::Instance.Get(); }
ShowRoomPlatform* Platform() { return ShowRoomPlatform::Instance.Get(); }
ShowRoomManuelRotation* Drag() { return ShowRoomManuelRotation::Instance.Get(); }
}  // namespace

void P1Showroom::OnEnter() {
  if (ShopShowroomManager* stage = Stage()) stage->OpenShowRoomCamera(true);
  if (ShowRoomPlatform* platform = Platform()) platform->StartRotation(10, false);
  if (ShowRoomManuelRotation* drag = Drag()) drag->SetEnable(true);
}

void P1Showroom::OnExit() {
  if (ShopShowroomManager* stage = Stage()) stage->CloseShowRoomCamera();
  if (ShowRoomPlatform* platform = Platform()) platform->StopRotation();
  if (ShowRoomManuelRotation* drag = Drag()) drag->SetEnable(false);
  // OnEnter starts no pet sounds; they are stopped here so that none play on after the showroom
  // closes.
  if (ShopShowroomPetManager* pet = ShopShowroomPetManager::Instance.Get()) pet->StopSounds();
}

void P1Showroom::DressGameCharacter(const UserActiveGameState& state) {
  if (CharacterManager* characters = CharacterManager::Instance.Get()) characters->UpdateExtension(state, true);
  if (MapManager* map = MapManager::Instance.Get()) map->UpdateMap(state, true);
  if (PetManager* pets = PetManager::Instance.Get()) pets->SpawnPet(state);
  // Runs last, once SpawnPet has been given the same outfit.
  if (PetGemStateManager* gems = PetGemStateManager::Instance.Get()) gems->CheckPetGemState();
}

void P1Showroom::OnGameCharacterUpdate(const UserActiveGameState& state) { DressGameCharacter(state); }

void P1Showroom::OnShowroomCharacterUpdate(const UserActiveGameState& state, ItemType type) {
  // Only SKIN resets the platform; other items are swapped at the angle she has turned to.
  if (type == ItemType::SKIN)
    if (ShowRoomPlatform* platform = Platform()) platform->ResetRotation();
  if (ShopShowRoomCharacterManager* characters = ShopShowRoomCharacterManager::Instance.Get())
    characters->SetExtension(state, ShopShowRoomCharacterManager::UseCase::Shop, type);
}

void P1Showroom::OnCameraRender(ItemType shopPageId) {
  RenderCameraController* camera = RenderCameraController::Instance.Get();
  if (!camera) return;
  switch (shopPageId) {
    case ItemType::SKIN: camera->SetShopBody(false); break;
    case ItemType::HEELS: camera->SetShopShoe(); break;
    // Unlike the other pages handled here, PET jumps to its pose without a tween and leaves the
    // drag hint as it was.
    case ItemType::PET: camera->SetShopPet(); break;
    case ItemType::BRACELETS:
    case ItemType::HATS:
    case ItemType::BAGS:
    case ItemType::NECKLACE: camera->SetShopItem(); break;
    default: break;
  }
}

void P1Showroom::OnPageButton(ItemType) {}

void P1Showroom::OnSectionButton(ItemType type, RareType) {
  // Assigned on each press, so pressing a section of another type clears the flag.
  if (ShopShowroomPetManager* pet = ShopShowroomPetManager::Instance.Get()) pet->IsPetSection = type == ItemType::PET;
}

}  // namespace pruxa
