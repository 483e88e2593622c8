#include "game/shop/showroom/ShopShowroomManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void ShopShowroomManager::Awake() { ClaimInstance(this, Instance); }

// The stage starts closed: no camera films it until a screen opens it.
void ShopShowroomManager::Start() { CloseShowRoomCamera(); }

void ShopShowroomManager::Say(const std::string& line) { engine::Log::Info(std::string(kTag) + line); }

void ShopShowroomManager::Show(const engine::Ref<engine::GameObject>& go, bool state) {
  if (engine::GameObject* object = go.Get()) object->SetActive(state);
}

void ShopShowroomManager::OpenShowRoomCamera(bool platformState) {
  Say(std::string("OpenShowRoomCamera ") + (platformState ? "true" : "false"));
  Show(ShowRoomCamera, true);
  Show(CylinderPlatform, platformState);
  Show(ShopItemHolder, true);
}

void ShopShowroomManager::CloseShowRoomCamera() {
  Say("ShowRoomClosed");
  Show(ShowRoomCamera, false);
  Show(ShopItemHolder, false);
}

bool ShopShowroomManager::IsCameraOpen() const { return ShowRoomCamera && ShowRoomCamera->ActiveSelf(); }

void ShopShowroomManager::ActivateBackground(bool state) {
  Say(std::string("ActivateBackground ") + (state ? "true" : "false"));
  Show(CollectableBackground, state);
}

void ShopShowroomManager::ActivateFashionWeekBackground(bool state) {
  Say(std::string("ActivateFashionWeekBackground ") + (state ? "true" : "false"));
  Show(FashionWeekBackground, state);
}

void ShopShowroomManager::ActivateBonusLevelBackground(bool state) {
  Say(std::string("ActivateBonusLevelBackground ") + (state ? "true" : "false"));
  Show(BonusLevelBackground, state);
}

void ShopShowroomManager::ActivateCharacter(bool state) {
  Say(std::string("ActivateCharacter ") + (state ? "true" : "false"));
  Show(Character, state);
}

void ShopShowroomManager::SetDirectSalesItem(DSType dsType) { Say("SetDirectSalesItem " + engine::EnumName(dsType)); }
void ShopShowroomManager::SetRoomItemSelection() { Say("SetRoomItemSelection"); }
void ShopShowroomManager::CloseRoomItemSelection() { Say("CloseRoomItemSelection"); }

}  // namespace pruxa
