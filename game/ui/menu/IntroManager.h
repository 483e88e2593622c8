#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/menu/IntroShared.h"
#include "game/ui/menu/IntroUiController.h"

namespace pruxa {

// The main menu's façade (scene singleton; a second one warns and removes itself): the menu canvas and the
// shared top part. Parts left unset are taken from the menu screen the locator makes.
class IntroManager : public engine::Component {
  ENGINE_TYPE(IntroManager)
 public:
  static inline engine::Ref<IntroManager> Instance;

  engine::Ref<IntroUiController> IntroUi;
  engine::Ref<IntroShared> Shared;

  void Awake() override;
  void OnDestroy() override;
  // Canvas off, then the menu decides its buttons.
  void Initialize();
  // The arguments have no effect; kept for the callers that pass one.
  void Show(bool activateRcButton = true);
  void Hide(bool dockActive = false);
  void ShowTutorial();
  void HideTutorial();
  bool IsShown() const { return shown_; }
  IntroUiController* GetIntroUiController() const { return IntroUi.Get(); }

  // Each first removes every listener the button had.
  static void SetFashionLeagueButton(engine::Button& button);
  static void SetModelsPageButton(engine::Button& button);
  static void SetIapShopButton(engine::Button& button);
  static void SetChallengeButton(engine::Button& button);
  static void OnChallengeButton();
  // The challenge the list opens at: the first not yet played, else the last.
  static int GetLastMatchToShow();

 private:
  bool shown_ = false;
};

}  // namespace pruxa
