/*
 * Opens and closes the shop screen and swaps it with the menu and the level progress bar. Both
 * ways of opening pass through ShowBase, then open the shop on a page, set up the exit button and
 * show the canvas; the exit press calls Hide, which closes the shop and brings the other screens
 * back. The shown flag ties the two together: it blocks a second opening until Hide clears it.
 * Awake hands the scene's parts to the shop manager beforehand.
 */
#include "game/shop/screen/ShopCanvasController.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/core/EventUtility.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/BundleOfferManager.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/TopBarUiController.h"

namespace pruxa {

namespace {

int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1; }

void HideMenu() {
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Hide(false);
}
void ShowMenu() {
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Show(true);
}

}  // namespace

void ShopCanvasController::Awake() {
  // The button managers and the grid are handed over before InitButtonManagers runs, so it finds
  // them set.
  if (ShopManager* shop = ShopManager::Instance.Get()) {
    shop->PageButtonManagerA = PageButtonManagerA;
    shop->PageButtonManagerB = PageButtonManagerB;
    shop->SectionButtonManager = SectionButtonManager;
    shop->SectionGrid = SectionGrid;
    shop->ShopObject = ShopObject;
    shop->InitButtonManagers();
  }
  UiController::Awake();
}

bool ShopCanvasController::ShowBase(EventName eventName) {
  // True means already open and tells the caller to stop; false means the set-up has just been
  // done.
  if (_onShow) return true;
  _onShow = true;
  EventUtility::Event(eventName, LevelPlusOne());
  ShowroomLocator::GetShowroom().OnEnter();
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) {
    bar->Show();
    bar->SetTicketActivity(false);
  }
  HideMenu();
  SetButtonInteractable(true);
  UiLocator::HideUi<ProgressBarUiController>();
  return false;
}

void ShopCanvasController::ShowStandard() {
  if (ShowBase(EventName::SHOP_OPEN)) return;
  if (ShopManager* shop = ShopManager::Instance.Get()) shop->Open(ItemType::SKIN, RareType::EMPTY);
  InitializeExitButton(nullptr);
  if (BundleOfferManager* bundles = BundleOfferManager::Instance.Get()) bundles->ShowBundleOffer();
  UiController::Show();
}

void ShopCanvasController::ShowWithLand(Action onShowChallengeOffer, ItemType shopPageId, bool isLose) {
  if (ShowBase(EventName::SHOP_LAND)) return;
  const RareType rarity = isLose ? RareType::QUEEN : RareType::EMPTY;
  // A landing without a loss turns EMPTY into SKIN. After a loss the page is passed on as given,
  // EMPTY included, with QUEEN as the rarity.
  if (!isLose && (shopPageId == ItemType::SKIN || shopPageId == ItemType::EMPTY)) shopPageId = ItemType::SKIN;
  if (ShopManager* shop = ShopManager::Instance.Get()) shop->Open(shopPageId, rarity);
  InitializeExitButton(std::move(onShowChallengeOffer));
  // Only this way of opening asks the remote setting; ShowStandard shows the bundle offer without
  // it.
  if (RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_ENABLED_ON_LANDING, false, true))
    if (BundleOfferManager* bundles = BundleOfferManager::Instance.Get()) bundles->ShowBundleOffer();
  UiController::Show();
}

void ShopCanvasController::InitializeExitButton(Action action) {
  // The choice runs once because it can overwrite ExitButton. A second pass would take the
  // simplified button for the standard one and deactivate it.
  if (!_exitButtonInitialized) {
    _exitButtonInitialized = true;
    engine::Button* simplified = ExitButtonAbV2Simplified.Get();
    engine::GameObject* simplifiedParent =
        simplified && simplified->transform()->Parent() ? simplified->transform()->Parent()->gameObject() : nullptr;
    if (GameConstants::IsV2Simplified() && simplified) {
      if (engine::Button* standard = ExitButton.Get()) standard->gameObject()->SetActive(false);
      if (simplifiedParent) simplifiedParent->SetActive(true);
      ExitButton = simplified;
    } else {
      if (simplifiedParent) simplifiedParent->SetActive(false);
      if (engine::Button* standard = ExitButton.Get()) standard->gameObject()->SetActive(true);
    }
  }
  engine::Button* exit = ExitButton.Get();
  if (!exit) return;
  // Drops the handler of the previous opening, whose action may differ from this one.
  exit->onClick.Clear();
  exit->onClick.Add([this, action = std::move(action)] {
    Hide();
    if (action) {
      // Hide has just brought the menu and the progress bar back, so both are hidden again before
      // the action runs.
      HideMenu();
      UiLocator::HideUi<ProgressBarUiController>();
      action();
    } else {
      ShowMenu();
    }
    Audio::Play(AudioType::Button);
    // Blocks further presses until ShowBase enables the button at the next opening.
    SetButtonInteractable(false);
    TapticVurn::Light();
  });
}

void ShopCanvasController::Hide() {
  _onShow = false;
  ShowroomLocator::GetShowroom().OnExit();
  TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
  if (bar) bar->SetTicketActivity(true);
  if (ShopManager* shop = ShopManager::Instance.Get()) shop->Close();
  if (ProgressBarUiController* progress = UiLocator::GetUi<ProgressBarUiController>()) progress->Show();
  if (bar) bar->Show();
  ShowMenu();
  UiController::Hide();
}

void ShopCanvasController::SetButtonInteractable(bool on) {
  if (engine::Button* exit = ExitButton.Get()) exit->SetInteractable(on);
}

void ShopCanvasController::SetShopBg(bool on) {
  if (engine::GameObject* bg = BgImage.Get()) bg->SetActive(on);
  if (engine::GameObject* raw = BgRawImage.Get()) raw->SetActive(on);
}

}  // namespace pruxa
