/*
 * Shows and hides the menu canvas and the shared top part together, and supplies click handlers
 * for the menu's buttons. Initialize fills in the parts left unset; while a part is missing, Show
 * and Hide skip it. The handlers are static and reach the menu through Instance, and those that
 * open a screen hide the menu as their last step.
 */
#include "game/ui/menu/IntroManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/core/EventUtility.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/Audio.h"
#include "game/ui/hints/ButtonHighlightComponent.h"
#include "game/modes/challenge/ChallengeUiManager.h"
#include "game/ui/offers/ChallengeUiController.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

void PlayButton() {
  Audio::Play(AudioType::Button);
}

void HideMenu() {
  if (IntroManager::Instance) IntroManager::Instance->Hide(true);
}

// Falls back to 1, the first level in 1-based counting, when there is no game manager.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1; }

}  // namespace

void IntroManager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning("There is more than one Intro Manager.");
    engine::Destroy(this);
    return;
  }
  Instance = this;
}

void IntroManager::OnDestroy() {
  // A removed duplicate is not the instance, so its destruction leaves the real one registered.
  if (Instance.Get() == this) Instance = nullptr;
}

void IntroManager::Initialize() {
  if (!IntroUi) IntroUi = UiLocator::GetUi<IntroUiController>();
  // Shared is looked up among this screen's children, so without the screen there is nothing
  // further to set up.
  if (!IntroUi) return;
  if (!Shared) Shared = IntroUi->gameObject()->GetComponentInChildren<IntroShared>(true);
  IntroUi->SetCanvasState(false);
  IntroUi->Initialize();
}

void IntroManager::Show(bool activateRcButton) {
  shown_ = true;
  if (IntroUi) IntroUi->Show(activateRcButton);
  if (Shared) Shared->Show();
}

void IntroManager::Hide(bool dockActive) {
  shown_ = false;
  if (ResourceAnimationController::Instance) ResourceAnimationController::Instance->Hide();
  if (IntroUi) IntroUi->Hide(dockActive);
  if (Shared) Shared->Hide();
}

void IntroManager::ShowTutorial() {
  if (Shared) Shared->ShowTutorial();
}

void IntroManager::HideTutorial() {
  if (Shared) Shared->HideTutorial();
}

void IntroManager::SetFashionLeagueButton(engine::Button& button) {
  button.onClick.Clear();
  // Level and unlock are read now and captured by value, so the handler keeps comparing these
  // numbers until the button is wired again.
  const int level = LevelPlusOne();
  const int unlock = FashionLeagueManager::Instance ? FashionLeagueManager::Instance->GetFirstUnlockLevel() : -1;
  button.onClick.Add([level, unlock] {
    // unlock is 0-based and level 1-based: with unlock 9, level 9 fails (9 < 9) and the toast
    // names level 10, while level 10 passes. Without a league manager unlock is -1, which any
    // positive level passes.
    if (unlock < level) {
      EventUtility::Event(EventName::FASHION_LEAGUE_BUTTON_PRESS, level);
      PlayButton();
      if (FashionLeagueManager::Instance) FashionLeagueManager::Instance->Show(0, false);
      HideMenu();
      return;
    }
    EventUtility::Event(EventName::FASHION_LEAGUE_LOCKED_BUTTON_PRESS, level);
    // The text is its own term: translated only where the table holds it, else shown as written.
    if (auto* toast = UiLocator::GetUi<HoveringTextCanvasController>())
      toast->ShowWithTerm(engine::Format("Reach Level {0} to unlock Fashion Week", unlock + 1), "");
  });
}

void IntroManager::SetModelsPageButton(engine::Button& button) {
  button.onClick.Clear();
  // The handler outlives this call, so it holds a Ref and checks it after the page has been shown
  // instead of keeping the reference parameter.
  engine::Ref<engine::Button> ref = &button;
  button.onClick.Add([ref] {
    PlayButton();
    if (auto* page = UiLocator::GetUi<ModelsPageUiProvider>()) page->ShowStandard();
    engine::Button* self = ref.Get();
    // The label is looked for on the button's first child; a button without children, or whose
    // first child has no text, is left as it is.
    if (GameConstants::IsChineseBuild && self && self->transform()->ChildCount() > 0)
      if (auto* label = self->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
        LocalizationHelper::SetTerm(*label, "SHOP");
    HideMenu();
  });
}

void IntroManager::SetIapShopButton(engine::Button& button) {
  button.onClick.Clear();
  button.onClick.Add([] {
    if (auto* shop = UiLocator::GetUi<IAPShopUiController>()) shop->Show();
    PlayButton();
    HideMenu();
  });
}

void IntroManager::SetChallengeButton(engine::Button& button) {
  button.onClick.Clear();
  button.onClick.Add([] { OnChallengeButton(); });
}

int IntroManager::GetLastMatchToShow() {
  ChallengeManager* challenges = ChallengeManager::Instance.Get();
  // Handled apart because the fallback below would give -1 for an empty list.
  if (!challenges || challenges->CustomEventProgressList.empty()) return 0;
  const auto& list = challenges->CustomEventProgressList;
  // Null entries are skipped. If the first of three is played and the others are NotStarted, this
  // gives 1; with all three played the fallback gives 2.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->State == CustomEventState::NotStarted) return static_cast<int>(i);
  return static_cast<int>(list.size()) - 1;
}

void IntroManager::OnChallengeButton() {
  Quilm::Event("challenge_button_press", LevelPlusOne());
  PlayButton();
  const int index = GetLastMatchToShow();
  ChallengeUiManager::GetInstance().Show(index);
  HideMenu();
}

}  // namespace pruxa
