/*
 * Films the model in her own room and coordinates room, light, fog and cameras. An outfit update
 * dresses her, requests the room of her model and subscribes to the active room loader; when the
 * loader reports, FinishRoomView sends the picture straight to the screen and replays the last
 * page's camera. The remembered page, model and room link these steps. OnExit puts the camera
 * output and the light back for the game.
 */
#include "game/shop/showroom/P2SimplifiedShowroom.h"

#include "engine/render/Light.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/ProgressionManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/rooms/RoomAnimationController.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/showroom/P1Showroom.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/ModelsPageUiProvider.h"

namespace pruxa {

namespace {
ShopShowroomManager* Stage() { return ShopShowroomManager::Instance.Get(); }
RoomManager* Rooms() { return RoomManager::Instance.Get(); }
void Drag(bool on) {
  if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->SetEnable(on);
}
void StopTurntable() {
  if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StopRotation();
}
void RoomAnimations(bool on) {
  if (RoomAnimationController* room = RoomAnimationController::Instance.Get()) room->SetEnable(on);
}
// The shop's own backdrop goes, so the room filmed behind the screens shows through.
void ShopBackground(bool on) {
  UiLocator::HideUi<ModelsPageUiProvider>([on](ModelsPageUiProvider& page) {
    if (auto* shop = page.GetComponent<ShopCanvasController>()) shop->SetShopBg(on);
  });
}
void Light(bool room) {
  if (DirectionalLightManager* light = DirectionalLightManager::Instance.Get()) room ? light->SetRoomValue() : light->SetInGameValue();
}
}  // namespace

void P2SimplifiedShowroom::OnEnter() {
  ShopBackground(false);
  if (ShopShowroomManager* stage = Stage()) {
    stage->OpenShowRoomCamera(true);
    stage->SetRoomItemSelection();
  }
  Drag(true);
  RoomAnimations(true);
  if (RoomManager* rooms = Rooms()) rooms->SetRoomFog(true);
}

void P2SimplifiedShowroom::OnExit() {
  // Undoes FinishRoomView: the render texture is the target again and the game camera is enabled
  // again.
  if (RenderCameraController* camera = RenderCameraController::Instance.Get()) camera->ActivateRenderTexture(true);
  if (ShopShowroomManager* stage = Stage()) {
    stage->CloseShowRoomCamera();
    stage->CloseRoomItemSelection();
  }
  if (RoomManager* rooms = Rooms()) rooms->CloseRoom();
  Light(false);
  RoomAnimations(false);
  Drag(false);
  // Nothing in this class starts the turntable, so this ends a turn begun elsewhere.
  StopTurntable();
  ShopBackground(false);
}

void P2SimplifiedShowroom::OnGameCharacterUpdate(const UserActiveGameState& state) { P1Showroom::DressGameCharacter(state); }

void P2SimplifiedShowroom::OnShowroomCharacterUpdate(const UserActiveGameState& state, ItemType type) {
  if (ShopShowRoomCharacterManager* characters = ShopShowRoomCharacterManager::Instance.Get())
    characters->SetExtension(state, ShopShowRoomCharacterManager::UseCase::Shop, type);
  SetRoom(state);
  RoomManager* rooms = Rooms();
  // The loader is fetched after SetRoom, which may have changed it. Without one, FinishRoomView is
  // not scheduled.
  if (auto* loader = rooms ? rooms->GetActiveAssetLoader() : nullptr) loader->Subscribe([this](engine::Template*) { FinishRoomView(); });
}

void P2SimplifiedShowroom::SetRoom(const UserActiveGameState& state) {
  // Set before the model lookup, so the room light is on even when no model is found and the room
  // stays as it is.
  Light(true);
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ModelSerializable* model = inventory ? inventory->GetModel(state.modelId) : nullptr;
  if (!model) return;
  const RoomId room = model->GetRoomId();
  // Must be worked out before the two fields below are overwritten. Switching from one model to
  // another in the same room gives true; the first call, the same model again or a different room
  // gives false.
  const bool loadInstant =
      _previousModelId != ModelId::Empty && _previousModelId != state.modelId && room == _previousModelRoomId;
  _previousModelId = state.modelId;
  _previousModelRoomId = room;
  // No progression manager counts as level 0.
  const int level = ProgressionManager::Instance ? ProgressionManager::Instance->GetRoomLevel(*model) : 0;
  if (RoomManager* rooms = Rooms()) rooms->SetRoom(room, level, false, loadInstant);
}

void P2SimplifiedShowroom::FinishRoomView() {
  if (RenderCameraController* camera = RenderCameraController::Instance.Get()) camera->ActivateRenderTexture(false);
  Light(true);
  // Comes before the replay, because the ROOM page turns the fog off again.
  if (RoomManager* rooms = Rooms()) rooms->SetRoomFog(true);
  // EMPTY means no page has been recorded yet, so there is no camera to replay.
  if (_previousShopPageId != ItemType::EMPTY) OnCameraRender(_previousShopPageId);
}

void P2SimplifiedShowroom::OnCameraRender(ItemType shopPageId) {
  // Recorded for types without a case too, since FinishRoomView replays whatever was last asked
  // for.
  _previousShopPageId = shopPageId;
  RoomManager* rooms = Rooms();
  switch (shopPageId) {
    case ItemType::SKIN:
    case ItemType::HEELS:
    case ItemType::BRACELETS:
    case ItemType::HATS:
    case ItemType::BAGS:
    case ItemType::NECKLACE:
      if (rooms) rooms->SetShopCamera(shopPageId);
      break;
    case ItemType::PET:
      if (RenderCameraController* camera = RenderCameraController::Instance.Get()) camera->SetSimpPet();
      break;
    case ItemType::ROOM:
      // The room page is looked at, not turned: dragging and the turntable stop, while the
      // animations run and the fog lifts.
      Drag(false);
      StopTurntable();
      RoomAnimations(true);
      if (rooms) {
        rooms->SetShopCamera(ItemType::ROOM);
        rooms->SetRoomFog(false);
      }
      break;
    default: break;
  }
}

void P2SimplifiedShowroom::OnPageButton(ItemType type) {
  // ROOM is set up in OnCameraRender; the lines below undo that setup for the other pages.
  if (type == ItemType::ROOM) return;
  Drag(true);
  RoomAnimations(false);
  if (RoomManager* rooms = Rooms()) rooms->SetRoomFog(true);
}

void P2SimplifiedShowroom::OnSectionButton(ItemType, RareType) {}

}  // namespace pruxa
