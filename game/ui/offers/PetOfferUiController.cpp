/*
 * Offers a pet that may cost several rewarded videos. Show looks the pet up, prepares the showroom
 * and binds both buttons through SetDefaultView. Each finished video adds one to the pet's count
 * and tries the purchase; until that completes the screen stays open with a new counter.
 * Completion and refusal both leave through Close, which hides the screen and then runs the
 * caller's callback.
 */
#include "game/ui/offers/PetOfferUiController.h"

#include <utility>

#include "engine/platform/Attribution.h"
#include "engine/text/Format.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
namespace pruxa {

namespace {

// Gives 0 when there is no game manager, so the events can still be sent.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 0; }

// Replaces the handlers instead of adding one. Show binds the buttons each time, and leftovers
// would make one tap act twice.
void Rebind(engine::Button* button, std::function<void()> handler) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(handler));
}

}  // namespace

void PetOfferUiController::Awake() {
  if (engine::GameObject* view = DefaultView.Get()) view->SetActive(true);
  UiController::Awake();
}

void PetOfferUiController::Show(ItemId shopItemId, Action onHide) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ItemSerializable* pet = inventory ? inventory->GetItem(shopItemId) : nullptr;
  // An unknown pet returns before anything changes; the screen does not open and onHide is neither
  // stored nor run.
  if (!pet) return;
  ShopShowroomManager* stage = ShopShowroomManager::Instance.Get();
  if (stage) stage->ActivateCharacter(true);
  SetDefaultView(*pet);
  UiLocator::HideUi<TopBarUiController>();
  _onHide = std::move(onHide);
  if (engine::Image* band = TopBackgroundImage.Get())
    if (MapManager* map = MapManager::Instance.Get()) band->SetColor(map->GetCurrentColor());
  if (stage) {
    stage->ActivateBackground(true);
    stage->OpenShowRoomCamera(true);
  }
  if (ShopShowRoomCharacterManager* dresser = ShopShowRoomCharacterManager::Instance.Get())
    dresser->SetExtensionWithShopId(shopItemId, ShopShowRoomCharacterManager::UseCase::PetOfferUi);
  // OnLose leaves the buttons disabled, so a reopened offer has to enable them.
  SetButtonInteractable(true);
  HideButtons();
  UiController::Show([this] { StartRoutine(ShowButtons()); });
  Audio::Play(AudioType::RewardedLoop);
  Audio::Play(AudioType::Rewarded);
  EventUtility::Event(EventName::PET_OFFER_SHOWN, LevelPlusOne());
}

void PetOfferUiController::SetDefaultView(ItemSerializable& pet) {
  if (engine::GameObject* group = AdRewarded.Get()) group->SetActive(true);
  // The screen keeps a plain pointer and does not own the pet, so the item must outlive the offer.
  // The handlers below read this field when tapped, not when bound.
  itemSerializable = &pet;
  const Cost& cost = pet.GetCost();
  UpdateAdView(cost.GetCurrentAdCount(), cost.GetAdCost());
  Rebind(UnlockButton.Get(), [this] { OnUnlockAd(itemSerializable); });
  Rebind(LoseButton.Get(), [this] { OnLose(itemSerializable); });
}

void PetOfferUiController::UpdateAdView(int currentAdCount, int requiredAdCount) {
  // With 1 video watched of 3 the label reads "1/3".
  if (engine::Text* text = AdCount.Get()) text->SetText(engine::Format("{0}/{1}", currentAdCount, requiredAdCount));
}

// Started by the fade-in's callback. The unlock button comes first, the lose button _loseItDelay
// seconds later.
engine::Routine PetOfferUiController::ShowButtons() {
  if (engine::Button* unlock = UnlockButton.Get()) unlock->gameObject()->SetActive(true);
  co_await engine::Wait::Seconds(_loseItDelay);
  if (engine::Button* lose = LoseButton.Get()) lose->gameObject()->SetActive(true);
}

void PetOfferUiController::HideButtons() {
  for (engine::Button* button : {UnlockButton.Get(), LoseButton.Get()})
    if (button) button->gameObject()->SetActive(false);
}

void PetOfferUiController::SetButtonInteractable(bool state) {
  for (engine::Button* button : {UnlockButton.Get(), LoseButton.Get()})
    if (button) button->SetInteractable(state);
}

void PetOfferUiController::SendEvents(const std::string& eventName) { engine::Attribution::TrackEvent(eventName); }

void PetOfferUiController::Close() {
  Hide();
  // The field is emptied before the call, so the callback runs at most once per Show, and it may
  // open this offer again with a new callback without that one being lost.
  if (Action done = std::exchange(_onHide, nullptr)) done();
}

void PetOfferUiController::OnUnlockAd(ItemSerializable* pet) {
  if (!pet) return;
  Audio::Play(AudioType::Button);
  // Built before the ad starts, so the parameters describe the pet as it was before this video is
  // counted.
  const Params params = InventoryUtility::GetItemSerializableParams(*pet, -1);
  // Keeps a reference for the callbacks to test, as the ad may end after the screen is gone.
  const engine::Ref<PetOfferUiController> self = this;
  const auto again = [this, self] { if (self) SetButtonInteractable(true); };
  Ads::ShowRewarded(
      RewardType::PetOffer, [this, self] { if (self) SetButtonInteractable(false); }, again, again, again,
      [this, self, pet] {
        if (!self) return;  // the screen went away while the ad ran
        Cost& cost = pet->GetCost();
        // The video just watched is counted before TryBuy, so the purchase attempt can take it
        // into account.
        cost.IncrementAddCount();
        SendEvents(EventUtility::ConvertEventName(EventName::PET_WATCHED_REWARDED_OFFER));
        SendEvents(EventUtility::ConvertEventName(EventName::PET_WATCHED_REWARDED));
        // A pet sold for money or videos is paid by the videos: the money path would never complete here.
        if (cost.TryBuy(true, cost.IsCostType(CostType::OTHERWITHAD)) == CostState::COMPLETED) {
          SendEvents("pet_collected");
          SendEvents("pet_collected_offer");
          Transaction transaction(ResourceTypes::Gem);
          transaction.Type = TransactionType::rw_shop_item;
          transaction.ContentId = engine::EnumName(pet->GetItemId());
          // Videos paid for the pet, so the gem transaction carries no amount.
          transaction.TransactionAmount = 0;
          TransactionEventUtility::Event(transaction);
          Audio::Stop(AudioType::RewardedLoop);
          Close();
        }
        // If more videos are needed, this lets the player start the next one, and the counter
        // below shows the progress.
        SetButtonInteractable(true);
        UpdateAdView(cost.GetCurrentAdCount(), cost.GetAdCost());
      },
      params);
}

// The pet arrives as a parameter, so the rejection is reported for the refused pet even if the
// callback run by Close has changed the field.
void PetOfferUiController::OnLose(ItemSerializable* pet) {
  Close();
  Audio::Play(AudioType::Button);
  Audio::Stop(AudioType::RewardedLoop);
  SetButtonInteractable(false);
  if (pet) EventUtility::Event(EventName::PET_OFFER_REJECTED, LevelPlusOne(), InventoryUtility::GetItemSerializableParams(*pet, -1));
}

// Releases the showroom and brings the top bar back. It does not run _onHide; a caller that wants
// the chain to continue goes through Close.
void PetOfferUiController::Hide() {
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    stage->CloseShowRoomCamera();
    stage->ActivateBackground(false);
  }
  if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StopRotation();
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->Show();
  UiController::Hide();
}

}  // namespace pruxa
