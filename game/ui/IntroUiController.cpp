/*
 * Turns feature flags into button visibility: `CurrentState` gathers the flags, `VisibleButtons`
 * applies the rules without touching the scene, and `Initialize` switches the button objects.
 * Showing the menu as a whole is separate and goes through `SetCanvasState`.
 */
#include "game/ui/IntroUiController.h"

#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

IntroUiController::Visibility IntroUiController::VisibleButtons(const MenuState& s) {
  // The values follow the field order of `Visibility`, so the two must change together. The bonus
  // button needs all three campaign flags: with `fashionWeekOn` alone it stays hidden.
  return {s.leagueActive, true, s.iapEnabled, s.challengesEnabled,
          s.fashionWeekOn && s.hasCampaignType && s.dsButtonAvailable};
}

IntroUiController::MenuState IntroUiController::CurrentState() {
  // Only the shop flag is read here; the others keep their false defaults, which hides league,
  // challenges and bonus.
  MenuState state;
  state.iapEnabled = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_ENABLED, true, true);
  return state;
}

void IntroUiController::SetVisible(engine::Ref<engine::Button>& button, bool visible) {
  if (button) button->gameObject()->SetActive(visible);
}

void IntroUiController::Initialize(const MenuState& state) {
  const Visibility v = VisibleButtons(state);
  SetVisible(LeagueButton, v.league);
  SetVisible(ModelsPageButton, v.modelsPage);
  SetVisible(PackShopButton, v.packShop);
  SetVisible(ChallengeButton, v.challenges);
  if (!BonusButton && v.bonus) engine::Log::Warning("Please set your DSBonusButton!");
  SetVisible(BonusButton, v.bonus);
}

void IntroUiController::SetCanvasState(bool shown) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
  }
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(shown);
}

}  // namespace pruxa
