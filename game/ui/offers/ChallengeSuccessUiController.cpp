/*
 * Shows the reward of a won challenge and pays it out when the hide button is pressed, not when
 * the screen opens. Show fills in the texts and photo and binds a handler that holds the reward
 * and the completion callback for that challenge. The text and photo helpers here are shared with
 * the offer screen, so both show a challenge the same way.
 */
#include "game/ui/offers/ChallengeSuccessUiController.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/core/GemManager.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/modes/ChallengeManager.h"
#include "game/services/AdUtility.h"
#include "game/services/Audio.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/popups/ResourceAnimationController.h"

namespace pruxa {

// Puts an inline sprite tag before the number, so the text component must support rich text to
// draw the icon.
std::string ChallengeTexts::GemAmount(int amount) {
  return std::string("<sprite=\"Gem\" index=0>") + std::to_string(amount);
}

void ChallengeTexts::SetDifficulty(engine::Text* text, const ChallengeProgress& data) {
  if (!text) return;
  // The text is set even while the difficulty system is off; only the object's visibility depends
  // on the system.
  text->SetText(engine::EnumName(data._Difficulty));
  text->gameObject()->SetActive(ChallengeManager::IsDifficultySystemActive());
}

void ChallengeTexts::SetPhoto(engine::Image* image, const ChallengeProgress& data) {
  if (!image) return;
  // An empty path sets a null sprite, which also removes the photo of a challenge shown earlier.
  image->SetSprite(data.Photo.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(data.Photo));
  image->SetPreserveAspect(true);
}

void ChallengeSuccessUiController::Show(ChallengeProgress* data, Action onComplete) {
  if (data) {
    if (RewardText) RewardText->SetText(ChallengeTexts::GemAmount(data->Reward));
    if (ChallengeName) LocalizationHelper::SetTerm(*ChallengeName, data->Name);
    ChallengeTexts::SetDifficulty(DifficultyText.Get(), *data);
    shownPhoto_ = data->Photo;
    ChallengeTexts::SetPhoto(ChallengePhoto.Get(), *data);
    SetHideButton(*data, std::move(onComplete));
  }
  UiController::Show();
}

void ChallengeSuccessUiController::SetHideButton(ChallengeProgress& data, Action onComplete) {
  if (!HideButton) return;
  // Drops the handler of the previous challenge, which would otherwise pay its own reward on the
  // same press.
  HideButton->onClick.Clear();
  const int reward = data.Reward;
  HideButton->onClick.Add([this, reward, onComplete = std::move(onComplete)] {
    // A second press during the fade-out would pay twice.
    if (!IsShown()) return;
    Audio::Play(AudioType::Button);
    GemManager::AddGem(reward, 0);
    AdUtility::DisplayInterstitial();
    Transaction transaction(ResourceTypes::Gem);
    transaction.Type = TransactionType::ig_challenge_win;
    transaction.TransactionAmount = reward;
    TransactionEventUtility::Event(transaction);
    if (ResourceAnimationController* burst = ResourceAnimationController::Instance.Get())
      burst->Play(ResourceTypes::Gem, RewardText ? RewardText->transform() : transform(), 10, true);
    if (onComplete) onComplete();
    Hide();
  });
}

}  // namespace pruxa
