/*
 * Passes show and hide calls on to the challenge screen, and does nothing when there is none.
 */
#include "game/modes/challenge/ChallengeUiManager.h"

#include "engine/core/GameObject.h"
#include "game/core/SceneSingleton.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/ChallengeUiController.h"

namespace pruxa {

ChallengeUiManager& ChallengeUiManager::GetInstance() {
  // Awake claims Instance, so the return below relies on AddComponent running it at once.
  if (!Instance) engine::GameObject::Create("ChallengeUiManager")->AddComponent<ChallengeUiManager>();
  return *Instance;
}

void ChallengeUiManager::Awake() { ClaimInstanceLoudly(this, Instance); }

ChallengeUiController* ChallengeUiManager::Screen() {
  // Looked up again while the reference is empty, so a screen that appears later is found.
  if (!controller_) controller_ = UiLocator::GetUi<ChallengeUiController>();
  return controller_.Get();
}

void ChallengeUiManager::Show(int challengeLevelIndex) {
  if (ChallengeUiController* screen = Screen()) screen->Show(challengeLevelIndex);
}

void ChallengeUiManager::Hide() {
  if (ChallengeUiController* screen = Screen()) screen->Hide();
}

}  // namespace pruxa
