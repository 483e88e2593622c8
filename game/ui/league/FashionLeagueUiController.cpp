/*
 * Runs the league's main screen in three states: first session, running event and break. The Show
 * that takes a league picks the state, sets the widgets and, after the first session, starts one
 * countdown. When that ends, OnEventCompleted or OnEventStarted reopens the league through the
 * manager, provided _isUiActive is set. Runs begin in StartEndlessLevel, reached by spending
 * tickets or by watching an ad. The back, map and info handlers last from OnEnable to OnDisable,
 * while the play button is wired again at each of those Shows.
 */
#include "game/ui/league/FashionLeagueUiController.h"

#include <cstdio>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/TicketManager.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/fashionweek/FashionWeekMapManager.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/ui/base/ScreenCalls.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/league/FashionLeagueInfoCanvas.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/popups/AdPopUpController.h"

namespace pruxa {

using screen_calls::LevelPlusOne;

namespace {
int WalletTickets() { return TicketManager::Instance ? TicketManager::Instance->GetTicketCount() : 0; }
int EntryTickets() { return FashionLeagueManager::Instance ? FashionLeagueManager::Instance->GetRequiredTicketCount() : 0; }
}  // namespace

// A span of 1 day, 4 hours and 5 minutes gives 1:04:05, and one of 4 hours, 5 minutes and 9
// seconds gives 04:05:09; seconds are left out as long as a full day remains.
std::string FashionLeagueUiController::GetTimeInString(engine::TimeSpan span) {
  char out[48];
  if (span.Days() > 0)
    std::snprintf(out, sizeof out, "%d:%02d:%02d", span.Days(), span.Hours(), span.Minutes());
  else
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
  return out;
}

void FashionLeagueUiController::Awake() {
  UiController::Awake();
  if (BackButton) BackButton->gameObject()->SetActive(true);
}

void FashionLeagueUiController::OnEnable() {
  if (BackButton) subscriptions_.Add(BackButton->onClick, this, &FashionLeagueUiController::OnBackPressed);
  if (MapButton) subscriptions_.Add(MapButton->onClick, this, &FashionLeagueUiController::OnShowMap);
  if (InfoButton) subscriptions_.Add(InfoButton->onClick, this, &FashionLeagueUiController::OnShowInfo);
}

void FashionLeagueUiController::OnDisable() { subscriptions_.Clear(); }

void FashionLeagueUiController::Show(bool isFirstSession, const LeaderboardEntry* user,
                                     const FashionLeagueData& league, const std::vector<LeaderboardEntry>* board) {
  // The screen may be shown again while a countdown runs; stopping it first keeps an old timer
  // from writing over the new one or reopening the league.
  StopTimers();
  isFirstSession_ = isFirstSession;
  isBreak_ = false;
  FashionLeagueManager* manager = FashionLeagueManager::Instance.Get();
  // Points at the league whose name, photo and entry price are displayed: the given one, or during
  // a break the next one when the manager has it.
  const FashionLeagueData* shown = &league;
  if (isFirstSession) {
    if (EventIsWaitingForYou) EventIsWaitingForYou->SetActive(true);
    if (EndsInTimeComponent) EndsInTimeComponent->SetActive(false);
  } else {
    if (EventIsWaitingForYou) EventIsWaitingForYou->SetActive(false);
    if (EndsInTimeComponent) EndsInTimeComponent->SetActive(true);
    isBreak_ = manager && manager->IsOnBreak();
    _dateTime = !manager ? engine::DateTime() : isBreak_ ? manager->GetNextEventTime() : manager->GetFinishTime();
    const engine::TimeSpan span = _dateTime - engine::Clock::Current().LocalNow();
    if (isBreak_) {
      if (const FashionLeagueData* next = manager->GetNextFashionLeague()) shown = next;
      if (BreakTimeComponent) BreakTimeComponent->Show();
      if (StandardComponents) StandardComponents->SetActive(false);
      SetButtonState(false);
      _breakTimer = StartRoutine(Timer(span, true));
      if (EndsInTimeComponent) EndsInTimeComponent->SetActive(false);
    } else {
      SetButtonState(true);
      if (BreakTimeComponent) BreakTimeComponent->Hide();
      if (StandardComponents) StandardComponents->SetActive(true);
      if (LeaderboardScroller && user && board)
        LeaderboardScroller->Initialize(true, *user, *board, league.RemoteData.rewardList);
      _eventTimer = StartRoutine(Timer(span, false));
      if (EndsInTimeComponent) EndsInTimeComponent->SetActive(true);
    }
  }
  if (engine::Button* play = PlayButton.Get()) {
    play->onClick.Clear();
    play->onClick.Add(this, &FashionLeagueUiController::OnPlay);
  }
  SetEventInfo(*shown);
  _isUiActive = true;
  UiController::Show();
  if (manager) manager->SetFashionLeagueEnter(true);
  FashionLeagueOpen.Raise();
}

void FashionLeagueUiController::SetEventInfo(const FashionLeagueData& league) {
  if (LeagueName) LeagueName->SetText(league.GetName(), true);
  if (engine::Image* photo = EventPhoto.Get()) {
    photo->SetSprite(league.Photo);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(photo->transform()))
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, league.PhotoMaskOffset});
  }
  if (TicketCount) TicketCount->SetText(engine::Format("x{0}", league.RemoteData.entryTicketCount));
  if (BreakTimeComponent) BreakTimeComponent->SetUp(league);
}

// Serves both countdowns: isBreak selects the text to write, the handle to release and the method
// to call at the end. The end is checked before the text is written, so 2 seconds show as 00:00:02
// and 00:00:01, and zero is never displayed.
engine::Routine FashionLeagueUiController::Timer(engine::TimeSpan span, bool isBreak) {
  // Counted down by one-second waits, not read again from the clock.
  for (;; span -= engine::TimeSpan::FromSeconds(1)) {
    if (span <= engine::TimeSpan()) {
      // This routine ends here; it lets go of its handle first, so a timer the reopened screen starts stays.
      StopTimer(isBreak ? _breakTimer : _eventTimer, isBreak ? "break" : "event");
      if (isBreak)
        OnEventStarted();
      else
        OnEventCompleted();
      co_return;
    }
    const std::string text = GetTimeInString(span);
    if (isBreak) {
      if (BreakTimeComponent) BreakTimeComponent->SetStartTime(text);
    } else if (EndsInTime) {
      EndsInTime->SetText(text);
    }
    co_await engine::Wait::Seconds(1);
  }
}

// Takes the handle by reference and empties the caller's field before StopRoutine runs, so the
// field already reads as no timer if stopping leads back here. An empty handle is accepted, which
// lets StopTimers run whether or not a countdown exists.
void FashionLeagueUiController::StopTimer(engine::RoutineHandle& timer, const char* name) {
  if (!timer) return;
  engine::Log::Info(std::string("[FL] Stopping timer ") + name);
  engine::RoutineHandle stopping = std::move(timer);
  timer = {};
  StopRoutine(stopping);
}

void FashionLeagueUiController::StopTimers() {
  StopTimer(_breakTimer, "break");
  StopTimer(_eventTimer, "event");
}

void FashionLeagueUiController::SetButtonState(bool interactable) {
  if (PlayButton) PlayButton->SetInteractable(interactable);
}

// An equal count is enough: 3 tickets cover an entry of 3. A missing manager counts as 0 on its
// own side of the comparison.
bool FashionLeagueUiController::IsTicketEnough() const { return WalletTickets() >= EntryTickets(); }

void FashionLeagueUiController::OnPlay() {
  EventUtility::Event(EventName::FASHION_LEAGUE_PLAY_BUTTON_PRESS, LevelPlusOne());
  if (IsTicketEnough()) {
    PlayWithTicket();
  } else if (auto* popup = UiLocator::GetUi<AdPopUpController>()) {
    const engine::Ref<FashionLeagueUiController> self = this;
    popup->Show(WalletTickets(), EntryTickets(), [self] {
      if (self) self->SetButtonState(true);
    });
  }
  Audio::Play(AudioType::Button);
  // Turned off so that a second press cannot spend another entry; on the pop-up path, the callback
  // given above turns it on again.
  SetButtonState(false);
}

// Does not check the wallet itself, so callers must test IsTicketEnough first. The entry is read
// once to keep the spending and the record in step: an entry of 3 spends 3 tickets and is recorded
// as -3.
void FashionLeagueUiController::PlayWithTicket() {
  const int entry = EntryTickets();
  if (TicketManager::Instance) TicketManager::Instance->SpendTicket(entry);
  Transaction transaction(ResourceTypes::Ticket);
  transaction.Type = TransactionType::fl_ticket;
  transaction.ContentId = "";
  transaction.TransactionAmount = -entry;
  TransactionEventUtility::Event(transaction);
  StartEndlessLevel();
  EventUtility::Event(EventName::FASHION_LEAGUE_PLAY_WITH_TICKET, LevelPlusOne());
}

// Common end of the ticket and ad paths. It calls the base Hide because this class's own would
// also play the button sound, call LoadLevel and raise FashionLeagueClose just before
// InitializeLevel starts the run.
void FashionLeagueUiController::StartEndlessLevel() {
  UiLocator::HideUi<AdPopUpController>([](AdPopUpController& popup) {
    if (popup.IsShown()) popup.Hide(true);
  });
  _isUiActive = false;
  UiController::Hide();
  if (IntroManager::Instance) IntroManager::Instance->Hide();
  if (FashionLeagueManager::Instance) FashionLeagueManager::Instance->PlayedInThisSession();
  if (GameManager::Instance) GameManager::Instance->InitializeLevel(nullptr, false, true);
}

// When the player has enough tickets they are spent and neither callback is called; the ad is only
// for a player who lacks them.
void FashionLeagueUiController::StartForFree(Action onSuccess, Action onFail) {
  if (IsTicketEnough()) {
    PlayWithTicket();
    return;
  }
  EventUtility::Event(EventName::FASHION_LEAGUE_TICKET_AD_ACCEPTED, LevelPlusOne());
  const engine::Ref<FashionLeagueUiController> self = this;
  auto fail = [onFail] {
    if (onFail) onFail();
  };
  const bool sent = Ads::ShowRewarded(RewardType::FashionLeagueOffer, nullptr, fail, fail, fail, [self, onSuccess] {
    // Called before the screen is checked, so the caller hears of the success even when this
    // screen no longer exists.
    if (onSuccess) onSuccess();
    FashionLeagueUiController* screen = self.Get();
    if (!screen) return;  // the screen went away while the ad ran
    Audio::Play(AudioType::Button);
    screen->StartEndlessLevel();
    screen->SetButtonState(false);
    EventUtility::Event(EventName::FASHION_LEAGUE_PLAY_WITH_AD, LevelPlusOne());
  });
  if (!sent) fail();
}

void FashionLeagueUiController::OnShowMap() {
  EventUtility::Event(EventName::FASHION_LEAGUE_MAP_BUTTON_PRESS, LevelPlusOne());
  Audio::Play(AudioType::Button);
  FashionLeagueManager* manager = FashionLeagueManager::Instance.Get();
  FashionLeagueDataStore* store = manager ? manager->Store() : nullptr;
  auto* map = store ? UiLocator::GetUi<FashionWeekMapManager>() : nullptr;
  // Without the city map the league screen stays as it is.
  if (!map) {
    engine::Log::Warning("[FL] the city map is not in the game");
    return;
  }
  // The base Hide, unlike this class's own, leaves the timers alone and loads no level, so the
  // Show without arguments can bring the screen back as it was.
  UiController::Hide();
  UiLocator::HideUi<ProgressBarUiController>();
  map->ShowMap(store->GetList(), store->GetIndex());
}

void FashionLeagueUiController::OnShowInfo() {
  Audio::Play(AudioType::Button);
  EventUtility::Event(EventName::FASHION_LEAGUE_INFO_BUTTON_PRESS, LevelPlusOne());
  if (auto* info = UiLocator::GetUi<FashionLeagueInfoCanvas>()) info->ShowInfo();
}

void FashionLeagueUiController::OnBackPressed() {
  Hide();
  if (ProgressBarManager* bars = ProgressBarManager::Instance.Get(); bars && bars->ProgressBarEnabled())
    if (auto* bar = UiLocator::GetUi<ProgressBarUiController>()) bar->Show();
}

void FashionLeagueUiController::Hide() {
  StopTimers();
  Audio::Play(AudioType::Button);
  if (GameManager::Instance) GameManager::Instance->LoadLevel();
  FashionLeagueClose.Raise();
  _isUiActive = false;
  UiController::Hide();
}

void FashionLeagueUiController::Show() {
  // Shown again as it was left (back from the city map): its countdown may open the event's end again.
  _isUiActive = true;
  UiController::Show();
}

// Lighter than Hide: it plays no sound, loads no level, raises no close event and stops no timer
// here. Clearing _isUiActive is what keeps a countdown that ends later from opening the league.
void FashionLeagueUiController::OnUiDisabled() {
  _isUiActive = false;
  UiController::Hide();
}

void FashionLeagueUiController::OnEventCompleted() {
  if (!_isUiActive) return;
  engine::Log::Info("[FL] OnEventCompleted");
  if (FashionLeagueManager::Instance) FashionLeagueManager::Instance->Show(0, true);
}

void FashionLeagueUiController::OnEventStarted() {
  // Written before the check below, so the old score is reset even when this screen is not active
  // as the event starts.
  VurnPrefAdapter::SetInt(FashionLeagueDataStore::OldScorePref, 0);
  if (!_isUiActive) return;
  engine::Log::Info("[FL] OnEventStarted");
  if (FashionLeagueManager::Instance) FashionLeagueManager::Instance->Show(0, false);
}

}  // namespace pruxa
