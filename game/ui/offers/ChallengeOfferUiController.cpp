/*
 * Offers entry to a challenge for gems or, when a remote switch is on, for a rewarded video. Show
 * stores the two callbacks, binds the entry button that matches the switch, fills in the
 * challenge's texts and photo, and lets the later button appear after a delay. Accepting runs the
 * success callback and declining the reject callback, and both ways end in Hide. Handlers read the
 * callbacks at the time of the press, so they use those of the latest Show.
 */
#include "game/ui/offers/ChallengeOfferUiController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/modes/ChallengeManager.h"
#include "game/services/Ads.h"
#include "game/services/AdUtility.h"
#include "game/services/Audio.h"
#include "game/ui/offers/ChallengeSuccessUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

namespace {
// Events carry 0 when there is no GameManager; otherwise a level of 4 is sent as 5.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 0; }
void PlayButtonSound() {
  Audio::Play(AudioType::Button);
}
void HideMenu() {
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Hide(false);
}
// Replaces the handlers instead of adding one. The screen is reused, and a leftover handler from
// an earlier challenge would charge its fee as well.
void Rebind(engine::Button* button, std::function<void()> handler) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(handler));
}
}  // namespace

// The later button needs nothing from the challenge, so it is bound once per enable; the entry
// buttons are rebound in Show because their handlers carry the level and cost.
void ChallengeOfferUiController::OnEnable() {
  if (LaterButton) subscriptions_.Add(LaterButton->onClick, this, &ChallengeOfferUiController::OnLose);
}

void ChallengeOfferUiController::OnDisable() {
  subscriptions_.Clear();
}

// With null data the texts, photo and entry handlers stay as they were, but the callbacks are
// still replaced and the screen still opens.
void ChallengeOfferUiController::Show(ChallengeProgress* data, Action onAccept, Action onReject) {
  Quilm::Event("challenge_offer_displayed", LevelPlusOne());
  _onSuccess = std::move(onAccept);
  _onReject = std::move(onReject);
  const bool adButtonActive =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHALLENGE_ENTRY_WITH_AD, false, true);
  if (data) {
    if (adButtonActive)
      SetAdButton(*data);
    else
      SetPlayButton(*data);
    shownPhoto_ = data->Photo;
    ChallengeTexts::SetPhoto(Photo.Get(), *data);
    if (NameText) LocalizationHelper::SetTerm(*NameText, engine::Culture::ToUpperInvariant(data->Name));
    ChallengeTexts::SetDifficulty(DifficultyText.Get(), *data);
    if (RewardText) RewardText->SetText(ChallengeTexts::GemAmount(data->Reward));
    if (OfferText) OfferText->SetText(ChallengeTexts::GemAmount(data->Cost));
  }
  HandleButtons(adButtonActive);
  if (LaterButton) LaterButton->gameObject()->SetActive(false);
  UiController::Show([this] { StartRoutine(ShowButtons()); });
}

void ChallengeOfferUiController::SetAdButton(ChallengeProgress& data) {
  // Copied out so that the handler doesn't hold a reference to the record, which may be gone by
  // the time of the press.
  const int unlockLevel = data.UnlockLevel;
  Rebind(PlayWithAdButton.Get(), [this, unlockLevel] {
    if (OfferWithAddText) LocalizationHelper::SetTerm(*OfferWithAddText, "PLAY");
    const engine::Ref<ChallengeOfferUiController> self = this;
    // One handler serves the three callbacks that end without a reward: each just unlocks the
    // buttons for another try.
    auto again = [this, self] { if (self) SetButtonInteractable(true); };
    Ads::ShowRewarded(
        RewardType::ChallengeEntry, [this, self] { if (self) SetButtonInteractable(false); }, again, again, again,
        [this, self, unlockLevel] {
          if (!self) return;  // the screen went away while the ad ran
          HideMenu();
          PlayButtonSound();
          Quilm::Event("challenge_offer_enter_with_add", unlockLevel);
          if (_onSuccess) _onSuccess();
          Hide();
        });
  });
}

// The fee is booked as a negative amount in both places: a cost of 50 adds -50 gems and records a
// transaction of -50.
void ChallengeOfferUiController::SetPlayButton(ChallengeProgress& data) {
  const int unlockLevel = data.UnlockLevel, cost = data.Cost;
  Rebind(PlayButton.Get(), [this, unlockLevel, cost] {
    // The offer is made only when the gems cover the fee, and nothing spends gems while it is up.
    if (_onSuccess) _onSuccess();
    GemManager::AddGem(-cost, 0);
    Transaction transaction(ResourceTypes::Gem);
    transaction.Type = TransactionType::ig_challenge_offer;
    transaction.TransactionAmount = -cost;
    TransactionEventUtility::Event(transaction);
    HideMenu();
    PlayButtonSound();
    Quilm::Event("challenge_offer_accept", unlockLevel);
    Hide();
  });
}

// Exactly one entry button is made visible. Interactivity is restored too, since OnLose and a
// started video leave the buttons locked.
void ChallengeOfferUiController::HandleButtons(bool adButtonActive) {
  if (LaterButton) LaterButton->SetInteractable(true);
  if (PlayWithAdButton) {
    PlayWithAdButton->gameObject()->SetActive(adButtonActive);
    if (adButtonActive) PlayWithAdButton->SetInteractable(true);
  }
  if (PlayButton) {
    PlayButton->gameObject()->SetActive(!adButtonActive);
    if (!adButtonActive) PlayButton->SetInteractable(true);
  }
}

// Started from the callback given to UiController::Show, so the delay doesn't begin until that
// callback runs.
engine::Routine ChallengeOfferUiController::ShowButtons() {
  co_await engine::Wait::Seconds(_loseItDelay);
  if (LaterButton) LaterButton->gameObject()->SetActive(true);
}

void ChallengeOfferUiController::SetButtonInteractable(bool state) {
  for (engine::Button* button : {PlayButton.Get(), LaterButton.Get(), PlayWithAdButton.Get()})
    if (button) button->SetInteractable(state);
}

void ChallengeOfferUiController::OnLose() {
  Quilm::Event("challenge_offer_reject", LevelPlusOne());
  PlayButtonSound();
  // Locked before the callback and the hide, so a second press while the screen closes can't
  // decline or enter as well.
  SetButtonInteractable(false);
  if (_onReject) _onReject();
  Hide();
  AdUtility::DisplayInterstitial();
}

}  // namespace pruxa
