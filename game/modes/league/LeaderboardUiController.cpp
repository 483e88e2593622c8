/*
 * Opens and closes the pop-up with the full league board. Show reports the press, opens the base
 * screen and hands the data to the scroller with the mini form off; the close button leads to
 * OnHide. The button is bound while the component is enabled.
 */
#include "game/modes/league/LeaderboardUiController.h"

#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/services/Audio.h"

namespace pruxa {

void LeaderboardUiController::OnEnable() {
  if (engine::Button* close = CloseButton.Get()) subscriptions_.Add(close->onClick, this, &LeaderboardUiController::OnHide);
}

void LeaderboardUiController::OnDisable() {
  subscriptions_.Clear();
}

void LeaderboardUiController::Show(const LeaderboardEntry& user, const std::vector<LeaderboardEntry>& board,
                                   const std::vector<Bundle>& rewards) {
  // Without a game manager the event reports level 1.
  EventUtility::Event(EventName::FASHION_LEAGUE_LEADERBOARD_PRESS,
                      GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1);
  UiController::Show();
  if (LeaderboardScroller* scroller = Scroller.Get()) scroller->Initialize(false, user, board, rewards);
}

void LeaderboardUiController::OnHide() {
  Audio::Play(AudioType::Button);
  UiController::Hide();
}

}  // namespace pruxa
