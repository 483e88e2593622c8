/*
 * Shows the standings again with a countdown to the end of the league. Show stores both ranks and
 * the callback, wires the three buttons and starts the countdown before the base Show, whose
 * callback OnShown may slide the player's row. The buttons and the end of the countdown all go
 * through Hide, so calling the callback and stopping the timer are done there, in one place.
 */
#include "game/ui/league/FashionLeagueRemainderUi.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventUtility.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/Audio.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/ScreenCalls.h"
#include "game/ui/league/FashionLeagueUiController.h"

namespace pruxa {

using screen_calls::LevelPlusOne;

void FashionLeagueRemainderUi::Show(const LeaderboardEntry& user, const std::vector<LeaderboardEntry>& board,
                                    const FashionLeagueData& league, Action onComplete, int oldRank) {
  _oldRank = oldRank;
  _newRank = user.Rank;
  engine::Log::Info(engine::Format("[FLR] Old rank {0}", _oldRank));
  engine::Log::Info(engine::Format("[FLR] New rank {0}", _newRank));
  _onComplete = std::move(onComplete);
  if (LeaderboardScroller) LeaderboardScroller->Initialize(false, user, board, league.RemoteData.rewardList);
  InitTitleText(league.GetName());

  if (engine::Button* claim = ClaimButton.Get()) {
    claim->SetInteractable(true);
    claim->onClick.Clear();
    claim->onClick.Add([this] {
      EventUtility::Event(EventName::FL_POPUP_ACCEPT, LevelPlusOne());
      Hide();
      // Comes after Hide, so the callback has been called and the timer stopped before the league
      // opens.
      if (FashionLeagueManager::Instance) FashionLeagueManager::Instance->Show(0, false);
    });
  }
  struct Exit {
    engine::Button* button;
    EventName name;
  };
  for (Exit exit : {Exit{LaterButton.Get(), EventName::FL_POPUP_CLOSE_LATER}, Exit{CloseButton.Get(), EventName::FL_POPUP_CLOSE_X}}) {
    if (!exit.button) continue;
    exit.button->SetInteractable(true);
    exit.button->onClick.Clear();
    const engine::Ref<engine::Button> button = exit.button;
    exit.button->onClick.Add([this, button, name = exit.name] {
      EventUtility::Event(name, LevelPlusOne());
      if (button) button->SetInteractable(false);
      Hide();
    });
  }
  const FashionLeagueManager* manager = FashionLeagueManager::Instance.Get();
  InitTimerText(manager ? manager->GetFinishTime() - engine::Clock::Current().LocalNow() : engine::TimeSpan());
  UiController::Show([this] { OnShown(); });
}

// A larger rank number is a lower place. Ranks are passed on less one, so a drop from 3 to 7 calls
// AnimateInSequence(2, 6).
void FashionLeagueRemainderUi::OnShown() {
  if (engine::CanvasGroup* group = GetCanvasGroup()) group->SetInteractable(true);
  // Only a drop slides the row: it leaves its old place for the new one.
  if (_oldRank < _newRank && LeaderboardScroller) LeaderboardScroller->AnimateInSequence(_oldRank - 1, _newRank - 1);
}

void FashionLeagueRemainderUi::InitTitleText(const std::string& name) {
  if (Country) LocalizationHelper::SetTerm(*Country, name);
}

// A running countdown is stopped first, since two of them would both write TimerText and both call
// Hide.
void FashionLeagueRemainderUi::InitTimerText(engine::TimeSpan span) {
  if (_eventTimer) StopRoutine(_eventTimer);
  _eventTimer = StartRoutine(Countdown(span));
}

engine::Routine FashionLeagueRemainderUi::Countdown(engine::TimeSpan span) {
  // A span of 2.5 seconds is shown at 2.5, 1.5 and 0.5, and the loop ends after three waits.
  for (; span > engine::TimeSpan(); span -= engine::TimeSpan::FromSeconds(1)) {
    if (TimerText)
      LocalizationHelper::SetTextWithParams(*TimerText, "ENDS IN", FashionLeagueUiController::GetTimeInString(span), "i",
                                            true);
    co_await engine::Wait::Seconds(1);
  }
  // Cleared before Hide, so that Hide does not try to stop the very routine it is called from.
  _eventTimer = {};
  Hide();
}

void FashionLeagueRemainderUi::Hide() {
  Audio::Play(AudioType::Button);
  // Moved out before the call, so a callback that leads back into this class does not find itself
  // still stored.
  if (Action complete = std::move(_onComplete)) complete();
  if (_eventTimer) {
    engine::RoutineHandle timer = std::move(_eventTimer);
    _eventTimer = {};
    StopRoutine(timer);
  }
  UiController::Hide();
}

}  // namespace pruxa
