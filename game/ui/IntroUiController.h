#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/IUiBase.h"

namespace pruxa {

// The main menu's buttons; which of them show is decided once, at Initialize.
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
  // The state as the game reports it now (features with no system yet read as off).
  static MenuState CurrentState();

  void Initialize() { Initialize(CurrentState()); }
  void Initialize(const MenuState& state);
  // Alpha, interactable and canvas together; no fade.
  void SetCanvasState(bool shown);

  engine::Ref<engine::Button> LeagueButton, ModelsPageButton, PackShopButton, ChallengeButton, BonusButton;

 private:
  static void SetVisible(engine::Ref<engine::Button>& button, bool visible);
};

}  // namespace pruxa
