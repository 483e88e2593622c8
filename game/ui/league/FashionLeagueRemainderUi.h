#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modes/FashionLeagueData.h"
#include "game/modes/league/LeaderboardEntry.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The league reminder: the whole board with the player's row sliding down to her new place when she dropped,
// the time left, and claim (into the league), later or close.
class FashionLeagueRemainderUi : public UiController {
  ENGINE_TYPE(FashionLeagueRemainderUi)
 public:
  engine::Ref<pruxa::LeaderboardScroller> LeaderboardScroller;
  engine::Ref<engine::Text> Country, TimerText;
  engine::Ref<engine::Button> ClaimButton, LaterButton, CloseButton;

  using UiController::Show;
  void Show(const LeaderboardEntry& user, const std::vector<LeaderboardEntry>& board, const FashionLeagueData& league,
            Action onComplete, int oldRank);
  void Hide() override;
  void InitTitleText(const std::string& name);
  void InitTimerText(engine::TimeSpan span);

  int OldRank() const { return _oldRank; }
  int NewRank() const { return _newRank; }

 private:
  engine::Routine Countdown(engine::TimeSpan span);
  void OnShown();

  engine::RoutineHandle _eventTimer;
  Action _onComplete;
  int _oldRank = 0;
  int _newRank = 0;
};

}  // namespace pruxa
