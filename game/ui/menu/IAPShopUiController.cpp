/*
 * Opening builds the rows from the shop data, starts the featured pack's music if it has any and
 * wires the back button; closing pauses that music and brings back the ambiance and the menu.
 * _isActive guards both ends, so a repeated Show() or Hide() does nothing. The exit action is run
 * by the back button or CallHideAction, not by Hide, so a direct Hide closes the shop without
 * running it.
 */
#include "game/ui/menu/IAPShopUiController.h"

#include <utility>

#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/economy/IAPShopManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/packs/PurchaseManager.h"
#include "game/services/Audio.h"
#include "game/services/SoundManager.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/offers/SkinMusic.h"

namespace pruxa {

void IAPShopUiController::Show() {
  if (_isActive) return;
  InitializeShop();
  EventUtility::Event(EventName::IAP_SHOP_OPEN, GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 0);
  SetCloseButton(nullptr);
  if (engine::GameObject* back = BackButtonComponent.Get()) back->SetActive(true);
  _isActive = true;
  UiController::Show();
}

void IAPShopUiController::Show(Action onComplete) {
  Show();
  // Must follow Show(), which resets the action to null. If the shop is already open, only the
  // close action is replaced.
  SetCloseButton(std::move(onComplete));
}

void IAPShopUiController::InitializeShop() {
  static const std::vector<ShopData> kNoRows;
  IAPShopManager* data = IAPShopManager::Instance.Get();
  const std::vector<ShopData>& rows = data ? data->GetData() : kNoRows;
  SetFeaturedSoundAndEnvironment(rows);
  if (pruxa::ShopScroller* scroller = ShopScroller.Get()) scroller->Initialize(rows);
}

void IAPShopUiController::SetCloseButton(Action extraAction) {
  _exitAction = std::move(extraAction);
  engine::Button* button = BackButton.Get();
  if (!button) return;
  button->SetInteractable(true);
  button->onClick.Clear();
  button->onClick.Add([this] {
    Audio::Play(AudioType::Button);
    if (engine::Button* b = BackButton.Get()) b->SetInteractable(false);
    CallHideAction();
    Hide();
  });
}

void IAPShopUiController::CallHideAction() {
  // The member is emptied before the call, so a second call finds nothing and an action set from
  // inside the callback is kept.
  if (Action action = std::exchange(_exitAction, nullptr)) action();
}

void IAPShopUiController::Hide() {
  if (!_isActive) return;
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PauseSound(_audioType);
  if (GameManager* game = GameManager::Instance.Get()) game->StartAmbiance();
  if (pruxa::ShopScroller* scroller = ShopScroller.Get()) scroller->Hide();
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Show(true);
  _isActive = false;
  UiController::Hide();
}

void IAPShopUiController::SetFeaturedSoundAndEnvironment(const std::vector<ShopData>& rows) {
  // Only a featured single-row pack in first place brings music; an empty list or another row type
  // leaves the sound alone.
  const auto* first = rows.empty() ? nullptr : std::get_if<SingleRowData>(&rows.front());
  if (!first || !first->IsFeatured) return;
  PlaySpecialSound(PurchaseManager::GetItemIdListFromPack(&first->Pack));
}

void IAPShopUiController::PlaySpecialSound(const std::vector<ItemId>& items) {
  if (const AudioType music = PlaySkinMusic(items); music != AudioType::None) _audioType = music;
}

}  // namespace pruxa
