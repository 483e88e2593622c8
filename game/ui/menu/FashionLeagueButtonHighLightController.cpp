/*
 * Keeps the league button's look in step with the level, the tickets and whether the league was
 * opened during this level. The level-start and league-open handlers only store a flag; the look
 * changes in OnLevelInitialized, which asks StateFor for a state and passes it to Apply.
 */
#include "game/ui/menu/FashionLeagueButtonHighLightController.h"

#include "game/core/GameManager.h"
#include "game/core/TicketManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/ui/league/FashionLeagueUiController.h"

namespace pruxa {

void FashionLeagueButtonHighLightController::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &FashionLeagueButtonHighLightController::OnLevelInitialized);
  subscriptions_.Add(VurnGameManager::OnLevelStart, [this] { _isFlOpenInThisLevel = false; });
  subscriptions_.Add(FashionLeagueUiController::FashionLeagueOpen, [this] { _isFlOpenInThisLevel = true; });
  // A menu made after the level was built shows the level's look at once.
  OnLevelInitialized();
}

void FashionLeagueButtonHighLightController::OnDisable() { subscriptions_.Clear(); }

bool FashionLeagueButtonHighLightController::StateFor(int levelIndex, bool openedThisLevel,
                                                      FashionLeagueButtonState& state) {
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  // Without an active league and its store there is no answer: false is returned, state stays
  // unset, and the caller leaves the button as it is.
  if (!league || !FashionLeagueManager::IsActive() || !league->Store()) return false;
  const int tickets = TicketManager::Instance ? TicketManager::Instance->GetTicketCount() : 0;
  // The index counts from zero, hence the + 1. With an unlock level of 5, index 4 is still Passive
  // and index 5 is not. After that, enough tickets and a league not yet opened in this level give
  // FullActive; otherwise it is Active.
  if (league->GetFirstUnlockLevel() >= levelIndex + 1)
    state = FashionLeagueButtonState::Passive;
  else if (tickets < league->GetRequiredTicketCount() || openedThisLevel)
    state = FashionLeagueButtonState::Active;
  else
    state = FashionLeagueButtonState::FullActive;
  return true;
}

void FashionLeagueButtonHighLightController::OnLevelInitialized() {
  FashionLeagueButtonState state;
  const int level = GameManager::Instance ? GameManager::Instance->GetLevelIndex() : 0;
  if (StateFor(level, _isFlOpenInThisLevel, state)) Apply(state);
}

void FashionLeagueButtonHighLightController::Apply(FashionLeagueButtonState state) {
  state_ = state;
  const bool full = state == FashionLeagueButtonState::FullActive;
  const bool passive = state == FashionLeagueButtonState::Passive;
  if (ButtonHighlightComponent* shine = ButtonHighlight.Get()) {
    if (full)
      shine->StartShine();
    else
      shine->StopShine();
  }
  if (engine::Image* button = FashionLeagueButtonImage.Get())
    button->SetSprite(full ? FashionLeagueFullActiveSprite : passive ? FashionLeaguePassiveSprite : FashionLeagueActiveSprite);
  if (engine::Image* icon = FashionLeagueIconImage.Get())
    icon->SetSprite(passive ? FashionLeaguePassiveIcon : FashionLeagueActiveIcon);
  if (engine::Text* text = FashionLeagueText.Get()) {
    // Only the alpha is changed on a copy of the current colour, so the text keeps its tint.
    engine::Color c = text->color();
    c.a = passive ? 0.6f : 1.0f;
    text->SetColor(c);
  }
}

}  // namespace pruxa
