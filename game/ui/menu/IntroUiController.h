#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/base/IUiBase.h"

namespace pruxa {

// The main menu's button row; which buttons show is decided at Initialize (the bonus button also when the
// game refreshes it after a fashion-week level). Shown and hidden at once, without a fade.
class IntroUiController : public IUiBase {
  ENGINE_TYPE(IntroUiController)
 public:
  // What the visibility rules read.
  struct MenuState {
    bool leagueActive = false, iapEnabled = true, challengesEnabled = false;
    bool fashionWeekOn = false, hasCampaignType = false, dsButtonAvailable = false;
  };
  struct Visibility {
    bool league, modelsPage, packShop, challenges, bonus;
    bool operator==(const Visibility&) const = default;
  };
  static Visibility VisibleButtons(const MenuState& state);
  // The state as the game reports it now.
  static MenuState CurrentState();

  // Decides the buttons and wires those that show.
  void Initialize() { Initialize(CurrentState()); }
  void Initialize(const MenuState& state);
  // The argument has no effect; kept for the callers that pass one.
  void Show(bool activateRcButton = true);
  void Hide(bool dockActive = false);
  // Alpha, interactable and canvas together; no fade.
  void SetCanvasState(bool shown);
  void SetDSBonusButton() { SetDSBonusButton(CurrentState()); }
  void SetDSBonusButton(const MenuState& state);

  engine::Ref<engine::Button> ModelsPageButton, IapShopButton, ChallengeButton, FashionLeagueButton, BonusButton;

 private:
  static void SetVisible(engine::Ref<engine::Button>& button, bool visible);
};

}  // namespace pruxa
