/*
 * Starts the crash reporter and attribution as the scene wakes, sets the log filter, and turns
 * level events into analytics. Each level handler gets the level index through LevelManager and
 * hands it with a LevelEvent to SendLevelEvent, which chooses the event by the mode GameManager
 * reports. The challenge, fashion week and league managers may be absent, and the events then
 * carry -1, zero or an empty name instead. Level subscriptions last only while the component is
 * enabled.
 */
#include "game/core/App.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/text/Localization.h"
#include "game/core/EventUtility.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/services/StoreReviewManager.h"
#include "game/ui/base/TranslationManager.h"

namespace pruxa {

using engine::Log;

namespace {
enum class LevelEvent { Start, Fail, Complete };

struct Names {
  EventName challenge, fashionWeek, league;
};
// LevelEvent indexes the rows, so their order must match the enumerators: Fail is 1 and picks the
// second row. Columns follow the members of Names.
constexpr Names kNames[3] = {
    {EventName::CHALLENGE_LEVEL_STARTED, EventName::FASHION_WEEK_LEVEL_STARTED, EventName::FASHION_LEAGUE_LEVEL_STARTED},
    {EventName::CHALLENGE_LEVEL_FAILED, EventName::FASHION_WEEK_LEVEL_FAILED, EventName::FASHION_LEAGUE_LEVEL_FAILED},
    {EventName::CHALLENGE_LEVEL_COMPLETED, EventName::FASHION_WEEK_LEVEL_COMPLETED, EventName::FASHION_LEAGUE_LEVEL_COMPLETED},
};

CustomEventProgress* ActiveChallenge() {
  ChallengeManager* m = ChallengeManager::Instance.Get();
  return m ? m->GetActiveCustomEventData() : nullptr;
}

CustomEventProgress* ActiveFashionWeek() {
  FashionWeekManager* m = FashionWeekManager::Instance.Get();
  return m ? m->GetActiveCustomEventData() : nullptr;
}

std::string ActiveLeagueName() {
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  const FashionLeagueData* active = league ? league->GetActiveFashionLeague() : nullptr;
  return active ? active->GetName() : std::string();
}
int LeagueScore() {
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  return league ? league->GetScore() : 0;
}

// The first mode that matches wins: challenge, fashion week, endless, then the ordinary level,
// which also takes the case of no GameManager. The level counts from zero and is sent plus one
// where it is used, so index 9 goes out as 10.
void SendLevelEvent(LevelEvent kind, int level) {
  const Names& names = kNames[static_cast<int>(kind)];
  GameManager* gm = GameManager::Instance.Get();
  if (gm && gm->IsChallengeLevel()) {
    CustomEventProgress* challenge = ActiveChallenge();
    EventUtility::Event(names.challenge, level + 1,
                        Params::New().Set("Offer_Level", challenge ? challenge->UnlockLevel : -1));
  } else if (gm && gm->IsFashionWeekLevel()) {
    CustomEventProgress* week = ActiveFashionWeek();
    // The number sent here is the event's UnlockLevel, not the level just played, with -1 when no
    // event is active.
    EventUtility::Event(names.fashionWeek, week ? week->UnlockLevel : -1,
                        Params::New().Set("EVENT", week ? std::string_view(week->Name) : std::string_view()));
  } else if (gm && gm->IsEndlessMode()) {
    if (kind == LevelEvent::Complete) {
      // A completion carries no league name or score, so it leaves before the bag is built.
      EventUtility::Event(names.league, level + 1);
      return;
    }
    Params bag = Params::New().Set("EVENT", ActiveLeagueName());
    if (kind == LevelEvent::Start) {
      bag.Set("Score", LeagueScore());
    } else {
      EndlessManager* endless = EndlessManager::Instance.Get();
      // A failed run adds the endless manager's score to the league's: 100 in the league and 25 in
      // the run are sent as 125. At the start there is no run to add, so the league score goes
      // alone.
      bag.Set("Score", static_cast<double>(LeagueScore() + (endless ? endless->CalculatedScore() : 0)));
    }
    EventUtility::Event(names.league, level + 1, bag);
  } else if (kind == LevelEvent::Start) {
    InventoryManager* inventory = InventoryManager::Instance.Get();
    Params items = inventory ? inventory->GetUserItemsParams() : Params::New();
    EventUtility::LevelStarted(level + 1, items);
  } else if (kind == LevelEvent::Fail) {
    EventUtility::LevelFailed(level + 1);
  } else {
    EventUtility::LevelCompleted(level + 1);
  }
}
}  // namespace

engine::CrashReporter* App::GetCrashReporterClient() {
  // Searches the scene on every call. The pointer is borrowed from the App's shared_ptr, so it
  // must not be kept beyond that App.
  App* app = engine::FindObjectOfType<App>();
  return app ? app->CrashReporterClient.get() : nullptr;
}

void App::Awake() {
  // The regional edition opens in Chinese until the player picks a language on the language page.
  TranslationManager::ApplyAtLaunch("Chinese");
  // iPhone has its own key, so the reporter can be switched there apart from all other platforms.
  bool iphone = engine::Application::Platform() == engine::RuntimePlatform::IPhone;
  bool crashReporter = iphone
      ? RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::ENABLE_CRASH_REPORTER_IOS, false, false)
      : RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::ENABLE_CRASH_REPORTER, true, false);
  if (crashReporter) StartCrashReporter();
  StartAttribution();
}

void App::StartCrashReporter() {
  engine::CrashReporter::Attributes attributes = {{"tag", RemoteConfig::GetInstance().UserTag()},
                                                  {"idfa", engine::Device::UniqueId()}};
  // The id is attached only if QuilmCore already exists at this moment; nothing here adds it
  // later.
  if (QuilmCore* core = QuilmCore::Instance.Get()) attributes.emplace_back("quilmId", core->UserId());
  CrashReporterClient = engine::CrashReporter::Create(
      GameConstants::IsChineseBuild ? CrashReporterConfigurationChina : CrashReporterConfiguration, attributes);
}

void App::StartAttribution() {
  engine::AttributionConfig config;
  config.appToken = GameConstants::GetAttributionAppToken();
  config.environment = "production";
  config.logLevel = "info";
  config.sendInBackground = false;
  config.eventBuffering = false;
  config.openDeferredDeepLinks = true;
  config.readImei = true;
  config.readOaid = true;
  // Start takes no arguments, so the settings have to be handed over first.
  engine::Attribution::Configure(config);
  engine::Attribution::Start();
}

void App::Start() {
  int level = RemoteConfig::GetInstance().GetInt("debug_level", -1);
  // Logged before SetFilter, so the filter in force until now decides whether this line shows.
  Log::Info("Setting log level to: " + std::to_string(level));
  // 0 shows everything, 1 warnings and errors, 2 errors only. Any other value, such as the default
  // -1, shows everything when the debug console is enabled and otherwise stays at warnings and
  // errors.
  engine::LogFilter filter = engine::LogFilter::WarningsAndErrors;
  if (level == 0) filter = engine::LogFilter::All;
  else if (level == 2) filter = engine::LogFilter::ErrorsOnly;
  else if (level != 1 && engine::DebugConsole::IsEnabled()) filter = engine::LogFilter::All;
  Log::SetFilter(filter);
}

void App::OnEnable() {
  // Never removed: the loader's reports reach the app for the whole run.
  QuilmCore::onInitialized.Add(this, &App::OnInitialized);
  QuilmCore::onOpen.Add(this, &App::OnOpen);
  QuilmCore::onRemoteConfigLoaded.Add(this, &App::OnRemoteConfigLoaded);
  // These three go through subscriptions_, which OnDisable clears, so a disabled App sends no
  // level events.
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &App::OnLevelStart);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &App::OnLevelFail);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &App::OnLevelComplete);
}

void App::OnDisable() {
  subscriptions_.Clear();
}

void App::OnInitialized() { Log::Info("Quilm Initialized"); }

void App::OnOpen(bool gdprRequired) {
  Log::Info(std::string("Quilm Open Result, we can start the game or show gdpr -> ") + (gdprRequired ? "True" : "False"));
}

void App::OnRemoteConfigLoaded() { Log::Info("Quilm remote configuration loaded"); }

VurnGameManager* App::LevelManager() {
  // The scene is searched only while the cached reference is empty. If nothing is found the result
  // is null, and the handlers drop the event; the next one searches again.
  if (!vurnGameManager_) vurnGameManager_ = engine::FindObjectOfType<VurnGameManager>();
  return vurnGameManager_.Get();
}

void App::OnLevelStart() {
  if (VurnGameManager* manager = LevelManager()) SendLevelEvent(LevelEvent::Start, manager->GetLevel());
}

void App::OnLevelFail() {
  if (VurnGameManager* manager = LevelManager()) SendLevelEvent(LevelEvent::Fail, manager->GetLevel());
}

void App::OnLevelComplete() {
  VurnGameManager* manager = LevelManager();
  if (!manager) return;
  // The milestones compare this zero-based index: for i = 1 the test is level == 19, the twentieth
  // level, which picks attribution_token_level_20.
  int level = manager->GetLevel();
  SendLevelEvent(LevelEvent::Complete, level);
  // Looks only at the saved index, so any kind of level completed there sends the milestone again.
  for (int i = 0; i < 3; ++i)
    if (level == 9 + 10 * i) engine::Attribution::TrackEvent(engine::PlatformSettings::Get(kMilestoneSettings[i]));
  // Runs after a completed level of any mode, not just at milestones. ShowRateApp is held back
  // while RatePopupEnabled is true.
  StoreReviewManager* review = StoreReviewManager::Instance.Get();
  if (review && !review->RatePopupEnabled) review->ShowRateApp();
}

}  // namespace pruxa
