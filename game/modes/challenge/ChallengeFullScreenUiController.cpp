/*
 * Fills the scroller with the current challenge records before the screen opens, or with an empty
 * list when there is no challenge manager.
 */
#include "game/modes/challenge/ChallengeFullScreenUiController.h"

#include "game/modes/ChallengeManager.h"

namespace pruxa {

void ChallengeFullScreenUiController::Show(int challengeLevelIndex) {
  static const std::vector<std::shared_ptr<CustomEventProgress>> none;
  ChallengeManager* challenges = ChallengeManager::Instance.Get();
  if (Scroller) Scroller->Initialize(challenges ? challenges->GetChallengeProgressList() : none, challengeLevelIndex);
  UiController::Show();
}

}  // namespace pruxa
