/*
 * Passes shop requests from other screens on to the ShopCanvasController that sits on the same
 * game object. The canvas is looked up again on each call, and a missing one turns the request
 * into a no-op instead of a crash. OpenCertainPage builds on ShowStandard: the shop opens first,
 * then the ShopManager singleton is asked to navigate.
 */
#include "game/ui/menu/ModelsPageUiProvider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/shop/screen/ShopManager.h"

namespace pruxa {

ShopCanvasController* ModelsPageUiProvider::Canvas() const {
  return gameObject()->GetComponent<ShopCanvasController>();
}

bool ModelsPageUiProvider::IsShown() const {
  ShopCanvasController* canvas = Canvas();
  return canvas && canvas->IsOpen();
}

void ModelsPageUiProvider::ShowStandard() {
  if (ShopCanvasController* canvas = Canvas()) canvas->ShowStandard();
  SendPushTrigger();
}

void ModelsPageUiProvider::ShowWithLand(Action onComplete, ItemType itemType, bool onLose) {
  // Stored before the remap below, so with joined pages a landing on HATS leaves HATS here while
  // the canvas receives NECKLACE.
  landedSection = itemType;
  // Without separate accessory pages every accessory lives on the necklace page.
  if (!GameConstants::IsSeperated() && std::find(std::begin(JEWELS), std::end(JEWELS), itemType) != std::end(JEWELS))
    itemType = ItemType::NECKLACE;
  // The remote value is read only when onLose is true, since && stops early.
  const bool lose =
      onLose && RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::MODELS_LANDING_SECTION_AFTER_OFFER, false, true);
  if (ShopCanvasController* canvas = Canvas()) canvas->ShowWithLand(std::move(onComplete), itemType, lose);
}

void ModelsPageUiProvider::OpenCertainPage(const ShopNavigationData& data) {
  ShowStandard();
  if (ShopManager* shop = ShopManager::Instance.Get()) shop->NavigateTo(data);
}

void ModelsPageUiProvider::Hide() {
  if (ShopCanvasController* canvas = Canvas()) canvas->Hide();
  if (InventoryManager* inventory = InventoryManager::Instance.Get()) inventory->ReleaseAllMemory();
}

void ModelsPageUiProvider::SendPushTrigger() {
  TriggerDic["shop_open"] = "v1";
  // GetLevel() counts from zero here: 0 is sent as "1", which is also the value without a
  // GameManager.
  TriggerDic["level"] = std::to_string(GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1);
}

}  // namespace pruxa
