/*
 * Presents the fashion-week offer and carries the player's answer back to the caller. Show stores
 * the two callbacks, decides whether the city belongs to the direct-sales campaign and dresses the
 * scene accordingly, then hands the fade-in a callback that starts the button routine. Accepting
 * runs a rewarded video whose reward closes the screen and calls the accept callback; losing
 * requests an interstitial, closes and calls the reject callback. The campaign flag set in Show
 * also steers Hide and both answers, so it must keep its value until they are done.
 */
#include "game/ui/offers/FashionWeekOfferUiController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/assets/Resources.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/modes/FashionWeekManager.h"
#include "game/modes/fashionweek/FashionWeekShowroom.h"
#include "game/services/Ads.h"
#include "game/services/AdUtility.h"
#include "game/services/Audio.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/TopBarUiController.h"

namespace pruxa {

void FashionWeekOfferUiController::OnEnable() {
  if (AcceptButton) subscriptions_.Add(AcceptButton->onClick, this, &FashionWeekOfferUiController::OnAccept);
  if (LoseButton) subscriptions_.Add(LoseButton->onClick, this, &FashionWeekOfferUiController::OnLose);
}

// OnEnable subscribes again each time, so without this a tap after a second enable would run its
// handler twice.
void FashionWeekOfferUiController::OnDisable() { subscriptions_.Clear(); }

// A null fashionData is accepted: it counts as a regular city, and the photo and city name keep
// what they last had.
void FashionWeekOfferUiController::Show(FashionWeekProgress* fashionData, Action onAccept, Action onReject) {
  _onComplete = std::move(onAccept);
  _onReject = std::move(onReject);
  _isDirectSales = fashionData && DSFashionWeekController::IsDirectSalesBonusLevel(fashionData->Name);
  if (_isDirectSales) {
    // The map's environment makes room for the campaign showroom. OnLose switches it back on;
    // after an accepted offer this class leaves it off.
    SetCurrentEnvironment(false);
    FashionWeekShowroom::Enter(FashionWeekStage::BonusOffer);
    if (Photo) {
      Photo->SetSprite(nullptr);
      // Zero alpha keeps the empty photo from covering the showroom; Hide puts white back.
      Photo->SetColor(engine::Color(0, 0, 0, 0));
    }
    if (GroundImage) GroundImage->SetActive(false);
    // Only the height changes, x is kept. Hide moves the picture back to 1016 for a campaign
    // offer.
    if (RawImage) RawImage->SetAnchoredPosition({RawImage->AnchoredPosition().x, 1090});
    if (DSFashionWeekController* campaign = DSFashionWeekController::Instance.Get()) campaign->SetSkyBox();
  } else {
    // An earlier campaign offer may have switched the ground off, and Hide does not restore it.
    if (GroundImage) GroundImage->SetActive(true);
    FashionWeekShowroom::Enter(FashionWeekStage::Offer);
    if (Photo && fashionData) {
      Photo->SetSprite(fashionData->Photo.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(fashionData->Photo));
      Photo->SetColor(engine::Color::White());
      Photo->SetPreserveAspect(true);
    }
  }
  if (fashionData) HandleFashionWeek(*fashionData);
  // A previous answer can leave the buttons disabled, so they are enabled again while still hidden
  // from view by the next call.
  SetButtonInteractable(true);
  HideButtons();
  UiController::Show([this] { StartRoutine(ShowButtons()); });
  Audio::Play(AudioType::RewardedLoop);
  Audio::Play(AudioType::Rewarded);
  UiLocator::HideUi<TopBarUiController>([](TopBarUiController& bar) { bar.Hide(); });
}

// The decorations and top sprite are touched only while the running campaign is Halloween; under
// another type they stay as they are and just the city name is set.
void FashionWeekOfferUiController::HandleFashionWeek(FashionWeekProgress& fashionData) {
  if (GameConstants::DIRECT_SALES_TYPE() == DSType::Halloween) {
    // A regular city shows no campaign dressing; the campaign's own city gets it back after one did.
    const bool own = DSFashionWeekController::IsDirectSalesBonusLevel(fashionData.Name);
    if (DsObjectGroupController) {
      if (own)
        DsObjectGroupController->ShowDirectSalesItems();
      else
        DsObjectGroupController->HideDirectSalesItems();
    }
    if (DsTopSpriteController) DsTopSpriteController->Apply(own ? DSType::Halloween : DSType::None);
  }
  if (CityName) LocalizationHelper::SetTerm(*CityName, fashionData.Name);
}

void FashionWeekOfferUiController::HandleFfi(FashionWeekProgress& fashionData) {
  if (!CityName) return;
  if (GameConstants::DIRECT_SALES_TYPE() != DSType::FantasyIsland) {
    LocalizationHelper::SetTerm(*CityName, fashionData.Name);
    return;
  }
  CityName->SetText(DSFashionWeekController::IsDirectSalesBonusLevel(fashionData.Name) ? "Bonus Level"
                                                                                        : fashionData.Name + " Bonus Level");
}

void FashionWeekOfferUiController::SetCurrentEnvironment(bool state) {
  if (MapManager* map = MapManager::Instance.Get())
    if (engine::Transform* environment = map->CurrentEnvironment()) environment->gameObject()->SetActive(state);
}

void FashionWeekOfferUiController::SetButtonInteractable(bool state) {
  for (engine::Button* button : {AcceptButton.Get(), LoseButton.Get()})
    if (button) button->SetInteractable(state);
}

void FashionWeekOfferUiController::HideButtons() {
  for (engine::Button* button : {AcceptButton.Get(), LoseButton.Get()})
    if (button) button->gameObject()->SetActive(false);
}

// Runs as a routine: accept appears at once, lose after _loseItDelay seconds, 2 by default. The
// lose button is checked after the wait, since it may have gone by then.
engine::Routine FashionWeekOfferUiController::ShowButtons() {
  if (AcceptButton) AcceptButton->gameObject()->SetActive(true);
  co_await engine::Wait::Seconds(_loseItDelay);
  if (LoseButton) LoseButton->gameObject()->SetActive(true);
}

void FashionWeekOfferUiController::OnAccept() {
  Audio::Stop(AudioType::RewardedLoop);
  Audio::Play(AudioType::Button);
  // The ad can outlast this screen, so each callback tests this reference before it touches a
  // member.
  const engine::Ref<FashionWeekOfferUiController> self = this;
  auto again = [this, self] { if (self) SetButtonInteractable(true); };
  const bool sent = Ads::ShowRewarded(
      RewardType::FashionWeekOffer, [this, self] { if (self) SetButtonInteractable(false); }, again, again, again,
      [this, self] {
        if (!self) return;  // the screen went away while the ad ran
        Hide();
        if (GameManager::Instance) GameManager::Instance->StopInGameMusic();
        // The callback runs from a local, so a Show called inside it can store a new _onComplete
        // without replacing the function that is running.
        Action complete = std::move(_onComplete);
        if (complete) complete();
        // The campaign's city keeps the campaign's sky over the level the completion set up.
        if (_isDirectSales)
          if (DSFashionWeekController* campaign = DSFashionWeekController::Instance.Get()) campaign->SetSkyBox();
      });
  // When no ad was started, the buttons are released here without waiting for a callback.
  if (!sent) SetButtonInteractable(true);
}

void FashionWeekOfferUiController::OnLose() {
  Audio::Play(AudioType::Button);
  Audio::Stop(AudioType::RewardedLoop);
  // Blocks a second tap from running the rejection again while the screen closes.
  SetButtonInteractable(false);
  AdUtility::DisplayInterstitial();
  Hide();
  Action reject = std::move(_onReject);
  if (reject) reject();
  if (_isDirectSales) SetCurrentEnvironment(true);
}

// Undoes what Show changed. The photo and picture position are reset for a campaign offer alone,
// as the regular branch of Show does not move the picture and sets its own photo.
void FashionWeekOfferUiController::Hide() {
  if (_isDirectSales) {
    if (Photo) {
      Photo->SetSprite(nullptr);
      Photo->SetColor(engine::Color::White());
    }
    if (RawImage) RawImage->SetAnchoredPosition({RawImage->AnchoredPosition().x, 1016});
  }
  UiLocator::HideUi<TopBarUiController>([](TopBarUiController& bar) { bar.Show(); });
  FashionWeekShowroom::Exit(_isDirectSales);
  UiController::Hide();
}

}  // namespace pruxa
