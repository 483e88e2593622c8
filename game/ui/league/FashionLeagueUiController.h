#pragma once
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/FashionLeagueData.h"
#include "game/modes/league/LeaderboardEntry.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/base/UiController.h"
#include "game/ui/league/FashionLeagueBreakTimeComponent.h"

namespace pruxa {

// The league screen: the first session's waiting view, the event (countdown to its end, mini board, play) or
// the break (countdown to the next event with its photo and prizes). Play spends tickets or an ad and starts a
// league run; back builds the next normal level.
class FashionLeagueUiController : public UiController {
  ENGINE_TYPE(FashionLeagueUiController)
 public:
  static inline engine::StaticEvent<> FashionLeagueOpen;
  static inline engine::StaticEvent<> FashionLeagueClose;

  // Editor data.
  engine::Ref<engine::Image> EventPhoto;
  engine::Ref<engine::Button> BackButton, PlayButton, MapButton, InfoButton;
  engine::Ref<ShadowTextComponent> LeagueName;
  engine::Ref<engine::Text> EndsInTime, TicketCount;
  engine::Ref<engine::GameObject> EventIsWaitingForYou, EndsInTimeComponent, StandardComponents;
  engine::Ref<FashionLeagueBreakTimeComponent> BreakTimeComponent;
  engine::Ref<pruxa::LeaderboardScroller> LeaderboardScroller;

  using UiController::Show;
  void Show() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // user and board may be absent in the first session, which shows no board.
  void Show(bool isFirstSession, const LeaderboardEntry* user, const FashionLeagueData& league,
            const std::vector<LeaderboardEntry>* board);
  void Hide() override;
  void StartForFree(Action onSuccess, Action onFail);
  bool IsTicketEnough() const;
  void SetButtonState(bool interactable);
  void StopTimers();
  void OnUiDisabled();
  // d:hh:mm with days, else hh:mm:ss.
  static std::string GetTimeInString(engine::TimeSpan span);

  bool IsUiActive() const { return _isUiActive; }
  bool IsFirstSessionView() const { return isFirstSession_; }
  bool IsBreakView() const { return isBreak_; }
  bool IsTimerRunning() const { return _eventTimer.IsRunning() || _breakTimer.IsRunning(); }

 private:
  engine::Routine Timer(engine::TimeSpan span, bool isBreak);
  void StopTimer(engine::RoutineHandle& timer, const char* name);
  void SetEventInfo(const FashionLeagueData& league);
  void OnPlay();
  void PlayWithTicket();
  void StartEndlessLevel();
  void OnShowMap();
  void OnShowInfo();
  void OnBackPressed();
  void OnEventCompleted();
  void OnEventStarted();

  engine::RoutineHandle _breakTimer, _eventTimer;
  engine::DateTime _dateTime;
  bool _isUiActive = false;
  bool isFirstSession_ = false;
  bool isBreak_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
