/*
 * Takes the rate popup from its show to its close and sends an event at each stage. ShowPopup
 * plays the show through the base class; the buttons then lead to OnRate or OnLater, and both end
 * in Hide with the type that picks the closing animation.
 */
#include "game/ui/popups/RateUiController.h"

#include "engine/core/GameObject.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/economy/DSManager.h"
#include "game/services/StoreReviewManager.h"
#include "game/ui/popups/RateManager.h"

namespace pruxa {

namespace {
// Without a game manager the events carry level 1.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1; }
}  // namespace

void RateUiController::Awake() {
  PopupUiController::Awake();
  if (engine::Button* later = LaterButton.Get()) {
    later->onClick.Clear();
    later->onClick.Add([this] { OnLater(); });
    later->gameObject()->SetActive(false);
  }
  if (engine::Button* rate = RateUsButton.Get()) {
    rate->onClick.Clear();
    rate->onClick.Add([this] { OnRate(); });
    rate->transform()->SetLocalScale({0, 0, 0});
  }
}

engine::Tween RateUiController::ShowPopup() {
  Show();
  return ActiveTween();
}

void RateUiController::Show() {
  DSManager::GetInstance().SendDsEvent("RateUiController", "");
  EventUtility::Event(EventName::RATE_POP_UP_SHOWN, LevelPlusOne());
  PlayShow(LaterButton.Get());
}

void RateUiController::OnRate() {
  // Read before Hide, because the hide animation ends by setting the rating back to 0.
  const int rate = RateManager::Rate;
  EventUtility::Event(EventName::RATE_POP_UP_RATED, LevelPlusOne(), Params::New().Set("rate", rate));
  if (rate >= RateManager::MinRate) {
    // Without a review service the popup still closes as a success.
    if (StoreReviewManager* review = StoreReviewManager::Instance.Get()) review->ShowRateApp();
    Hide(UiHideType::Success);
  } else {
    Hide(UiHideType::Fail);
  }
}

void RateUiController::OnLater() {
  EventUtility::Event(EventName::RATE_POP_UP_SKIPPED, LevelPlusOne());
  Hide(UiHideType::Skip);
}

void RateUiController::Hide(UiHideType hideType) { PlayHide(hideType); }

}  // namespace pruxa
