/*
 * Reads the game's flags into a MenuState, turns that into button visibility by a rule without
 * side effects, and wires the buttons that show. Their handlers come from IntroManager, except the
 * bonus button's, which asks the game manager for its offer. Showing and hiding the menu
 * afterwards touches only the canvas and its group, so the buttons keep their own active state.
 */
#include "game/ui/menu/IntroUiController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/menu/IntroManager.h"

namespace pruxa {

IntroUiController::Visibility IntroUiController::VisibleButtons(const MenuState& s) {
  // Filled by position, so the order must match the fields of Visibility: league, models page,
  // pack shop, challenges, bonus. The models page always shows. A default MenuState gives false,
  // true, true, false, false.
  return {s.leagueActive, true, s.iapEnabled, s.challengesEnabled,
          s.fashionWeekOn && s.hasCampaignType && s.dsButtonAvailable};
}

IntroUiController::MenuState IntroUiController::CurrentState() {
  MenuState state;
  state.leagueActive = FashionLeagueManager::IsActive();
  state.iapEnabled = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_ENABLED, true, true);
  state.challengesEnabled = ChallengeManager::IsActive();
  state.fashionWeekOn = FashionWeekManager::IsActive();
  state.hasCampaignType = GameConstants::DIRECT_SALES_TYPE() != DSType::None;
  state.dsButtonAvailable = DSFashionWeekController::IsDsButtonAvailable();
  return state;
}

void IntroUiController::SetVisible(engine::Ref<engine::Button>& button, bool visible) {
  if (button) button->gameObject()->SetActive(visible);
}

void IntroUiController::Initialize(const MenuState& state) {
  const Visibility v = VisibleButtons(state);
  SetVisible(FashionLeagueButton, v.league);
  if (v.league && FashionLeagueButton) IntroManager::SetFashionLeagueButton(*FashionLeagueButton);
  SetVisible(IapShopButton, v.packShop);
  if (v.packShop && IapShopButton) IntroManager::SetIapShopButton(*IapShopButton);
  SetVisible(ChallengeButton, v.challenges);
  if (v.challenges && ChallengeButton) IntroManager::SetChallengeButton(*ChallengeButton);
  SetDSBonusButton(state);
  SetVisible(ModelsPageButton, v.modelsPage);
  if (ModelsPageButton) IntroManager::SetModelsPageButton(*ModelsPageButton);
}

void IntroUiController::SetDSBonusButton(const MenuState& state) {
  // With no fashion week or no campaign type, an unset button is passed over silently; the warning
  // below is logged only when the button could be needed.
  if (!state.fashionWeekOn || !state.hasCampaignType) {
    SetVisible(BonusButton, false);
    return;
  }
  if (!BonusButton) {
    engine::Log::Warning("Please set your DSBonusButton!");
    return;
  }
  SetVisible(BonusButton, state.dsButtonAvailable);
  if (!state.dsButtonAvailable) return;
  // A refresh can run this again on the same button, and a second listener would ask for the offer
  // twice per tap.
  BonusButton->onClick.Clear();
  BonusButton->onClick.Add([] {
    if (GameManager::Instance) GameManager::Instance->ShowDsBonusLevelOffer();
  });
}

void IntroUiController::Show(bool) {
  SetCanvasState(true);
  // Sent only when the button and all its parents are active, so a menu opened without the bonus
  // button reports nothing.
  if (BonusButton && BonusButton->gameObject()->ActiveInHierarchy())
    DSManager::GetInstance().SendDsEvent("BonusButtonShown", "");
  // Rewired on every show, so the league button compares against the level now on the runway.
  if (FashionLeagueButton) IntroManager::SetFashionLeagueButton(*FashionLeagueButton);
}

void IntroUiController::Hide(bool) { SetCanvasState(false); }

void IntroUiController::SetCanvasState(bool shown) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    // Alpha alone would leave an invisible menu catching taps, so interaction and raycasts change
    // with it. Either component may be absent.
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
  }
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(shown);
}

}  // namespace pruxa
