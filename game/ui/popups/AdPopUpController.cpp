/*
 * Runs the popup that tells the player how many tickets are missing for the league. Show stores
 * the caller's close action, writes the shortfall and rewires the play button before the base
 * screen appears. Two exits follow: closing runs the stored action, while playing more levels also
 * hides the league screen and leaves that action uncalled. Both hide this popup first and report
 * their event last.
 */
#include "game/ui/popups/AdPopUpController.h"

#include <string>
#include <utility>

#include "game/core/EventUtility.h"
#include "game/services/Audio.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/ScreenCalls.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

using screen_calls::LevelPlusOne;

void AdPopUpController::OnEnable() {
  if (engine::Button* close = CloseButton.Get())
    subscriptions_.Add(close->onClick, this, &AdPopUpController::ClosePopup);
}

// Pairs with OnEnable: without the clear, each further enable would add another ClosePopup handler
// to the button.
void AdPopUpController::OnDisable() {
  subscriptions_.Clear();
}

void AdPopUpController::Show(int playerTicketCount, int feeTicketCount, Action closeAction) {
  _closeAction = std::move(closeAction);
  // The number shown is the fee minus the tickets held: a fee of 5 with 3 held puts 2 in place of
  // the term's "i".
  if (engine::Text* text = TicketWarningText.Get())
    LocalizationHelper::SetTextWithParams(*text, kTicketTerm, std::to_string(feeTicketCount - playerTicketCount), "i",
                                          true);
  SetButtonListener();
  UiController::Show();
}

void AdPopUpController::SetButtonListener() {
  engine::Button* button = PlayMoreLevelButton.Get();
  if (!button) return;
  // Show runs this every time, so without the clear a second Show would make one press run
  // PlayMoreLevels twice.
  button->onClick.Clear();
  button->onClick.Add(this, &AdPopUpController::PlayMoreLevels);  // its own button: the list is replaced, not paired
}

void AdPopUpController::Hide(bool playSound) {
  if (playSound) Audio::Play(AudioType::Button);
  UiController::Hide();
}

void AdPopUpController::ClosePopup() {
  Hide(false);
  // Calls a local copy, so an action that calls Show again can replace the stored one while it is
  // still running.
  if (Action close = _closeAction) close();
  EventUtility::Event(EventName::FASHION_LEAGUE_TICKET_AD_REJECTED, LevelPlusOne());
}

void AdPopUpController::PlayMoreLevels() {
  Hide(false);
  UiLocator::HideUi<FashionLeagueUiController>();
  EventUtility::Event(EventName::FASHION_LEAGUE_PLAY_MORE_LEVELS, LevelPlusOne());
}

}  // namespace pruxa
