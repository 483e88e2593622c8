/*
 * Opens the challenge list at a given page and closes it again. Show hides the progress bar and
 * the main menu and hands the records to the scroller, while OnHide, bound to the hide button,
 * brings the menu back.
 */
#include "game/ui/offers/ChallengeUiController.h"

#include "game/modes/ChallengeManager.h"
#include "game/services/Audio.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/menu/IntroManager.h"

namespace pruxa {

namespace {
// Used when there is no ChallengeManager, so the scroller is still initialized, with an empty
// list.
const std::vector<std::shared_ptr<CustomEventProgress>> kNoRecords;
}

void ChallengeUiController::OnEnable() {
  if (HideButton) subscriptions_.Add(HideButton->onClick, this, &ChallengeUiController::OnHide);
}

void ChallengeUiController::OnDisable() { subscriptions_.Clear(); }

void ChallengeUiController::Show(int challengeLevelIndex) {
  index = challengeLevelIndex;
  // A challenge started from the list leaves the list behind.
  if (Scroller && Scroller->ActionButton) Scroller->ActionButton->onChallengeStarted = [this] { Hide(); };
  UiLocator::HideUi<ProgressBarUiController>();
  ChallengeManager* challenges = ChallengeManager::Instance.Get();
  if (Scroller) Scroller->Initialize(challenges ? challenges->GetChallengeProgressList() : kNoRecords, challengeLevelIndex);
  if (IntroManager::Instance) IntroManager::Instance->Hide(false);
  UiController::Show();
}

void ChallengeUiController::OnHide() {
  if (IntroManager::Instance) IntroManager::Instance->Show(true);
  Hide();
  Audio::Play(AudioType::Button);
  UiLocator::HideUi<ProgressBarUiController>([](ProgressBarUiController& bar) { bar.Show(); });
}

}  // namespace pruxa
