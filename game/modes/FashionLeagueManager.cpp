/*
 * Runs the league on top of one FashionLeagueDataStore, which other methods reach through Store()
 * so that a disabled or unreadable league turns them into no-ops or neutral values. Building a
 * board goes through SetRanks: it takes the opponents from GetLeaderboardEntries, puts the
 * player's current score in, sorts, numbers and saves the list. SetLeaderBoard and InitLeaderboard
 * keep the result in leaderboard_, which the screens then read, so one of them has to run before a
 * screen is shown. Show is the entry after a run and branches into the first session, the
 * standings or the event end. The pop-up rules compare the rank last saved in the store with a
 * freshly built one.
 */
#include "game/modes/FashionLeagueManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/JsonHelper.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/TicketManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/league/FlScheduler.h"
#include "game/modes/league/LeaderboardUiController.h"
#include "game/services/PlayerInfoManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/league/FashionLeagueEventEndUiController.h"
#include "game/ui/league/FashionLeagueInfoCanvas.h"
#include "game/ui/league/FashionLeagueRemainderUi.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "game/ui/offers/FashionLeagueOfferUiController.h"
#include "game/ui/popups/PlayerInfoUiController.h"

namespace pruxa {

// An Instance that already points to this component takes the normal path. The duplicate path
// returns early, so it never reaches LoadInitialData here.
void FashionLeagueManager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(std::string(TypeName()) + " is already in the scene and previous one has destroyed.");
    ClaimInstance(this, Instance);
    return;
  }
  Instance = this;
  if (IsActive()) LoadInitialData();
}

// Only the current holder clears Instance; otherwise destroying a duplicate would blank the
// reference to the manager still in use.
void FashionLeagueManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

bool FashionLeagueManager::IsActive() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::FASHION_LEAGUE_ENABLED, false, true);
}

// Calling this again destroys the previous store and builds a new one, so a pointer obtained
// earlier from Store() must not be kept across it.
void FashionLeagueManager::LoadInitialData() {
  store_ = std::make_unique<FashionLeagueDataStore>();
  store_->Initialize(FashionLeagueList.Get());
}

// The remote switch is asked on each call, not just at load, so switching the league off hides a
// store that already exists. The manager keeps ownership; callers fetch the pointer anew and test
// it for null.
FashionLeagueDataStore* FashionLeagueManager::Store() const {
  return store_ && store_->HasData() && IsActive() ? store_.get() : nullptr;
}

// Gives -1 while the league is unavailable. Any level number passes a comparison with -1, so a
// caller has to test Store() first, as IsFirstLeagueOfferAvailable does.
int FashionLeagueManager::GetFirstUnlockLevel() const {
  FashionLeagueDataStore* store = Store();
  return store ? store->GetUnlockLevel() : -1;
}

FashionLeagueData* FashionLeagueManager::GetActiveFashionLeague() const {
  FashionLeagueDataStore* store = Store();
  return store ? store->GetActiveFashionLeague() : nullptr;
}

FashionLeagueData* FashionLeagueManager::GetNextFashionLeague() const {
  FashionLeagueDataStore* store = Store();
  return store ? store->GetNextFashionLeague() : nullptr;
}

int FashionLeagueManager::GetScore() const {
  FashionLeagueDataStore* store = Store();
  return store ? store->GetScore() : 0;
}

void FashionLeagueManager::SetScore(int score) {
  if (FashionLeagueDataStore* store = Store()) store->SetScore(score);
}

int FashionLeagueManager::GetRequiredTicketCount() const {
  const FashionLeagueData* league = GetActiveFashionLeague();
  return league ? league->RemoteData.entryTicketCount : 0;
}

int FashionLeagueManager::GetRankDownCount() const {
  const FashionLeagueData* league = GetActiveFashionLeague();
  return league ? league->RemoteData.generatorData.rankDownCount : 0;
}

engine::DateTime FashionLeagueManager::GetFinishTime() const {
  FashionLeagueDataStore* store = Store();
  return store ? store->GetFinishDate() : engine::DateTime();
}

engine::DateTime FashionLeagueManager::GetNextEventTime() const {
  FashionLeagueDataStore* store = Store();
  return store ? store->GetNextEventDate() : engine::DateTime();
}

int FashionLeagueManager::GetFashionLeagueIndex() const {
  FashionLeagueDataStore* store = Store();
  return store ? store->GetIndex() : 0;
}

bool FashionLeagueManager::IsOnBreak() const {
  FashionLeagueDataStore* store = Store();
  return store && store->IsOnBreak();
}

void FashionLeagueManager::SetFashionLeagueEnter(bool entered) {
  if (FashionLeagueDataStore* store = Store()) store->SetFashionLeagueEnter(entered);
}

bool FashionLeagueManager::GetFashionLeagueEnter() const {
  FashionLeagueDataStore* store = Store();
  return store && store->GetFashionLeagueEnter();
}

void FashionLeagueManager::GoToFuture() {
  if (FashionLeagueDataStore* store = Store()) store->GoToFuture();
}

// Syncs the store before ranking, so the board is built for the league that is current now. Unlike
// InitLeaderboard it does not save the player's rank; CreateNewLeaderboard does that once the
// standings are about to be shown.
void FashionLeagueManager::SetLeaderBoard(bool useCache) {
  FashionLeagueDataStore* store = Store();
  if (!store) return;
  store->SyncLeagueState();
  store->UnlockNextLeague();
  leaderboard_ = SetRanks(useCache);
}

// Length of one rank-down period in seconds: an event of 259200 seconds with a count of 24 gives
// 10800. The result is 0 without a store, with a count of 0, or when the count exceeds the event's
// length, so callers must not divide by it unchecked.
int FashionLeagueManager::GetRankDownSecs() const {
  FashionLeagueDataStore* store = Store();
  const int rankDownCount = GetRankDownCount();
  if (!store || rankDownCount == 0) return 0;
  return static_cast<int>(store->GetOnDays() / static_cast<int64_t>(rankDownCount));
}

// Returns the opponents' board for this moment, either the stored one or one from the generator,
// and an empty list without a league or a generator. Ranks and the player's score are not settled
// here; SetRanks does that afterwards.
std::vector<LeaderboardEntry> FashionLeagueManager::GetLeaderboardEntries(bool useCache) {
  FashionLeagueDataStore* store = Store();
  const FashionLeagueData* league = GetActiveFashionLeague();
  if (!store || !league) return {};
  // Held in seconds despite the name, since it is compared with and divided by second counts
  // below.
  const int64_t onDays = store->GetOnDays();
  const engine::DateTime now = engine::Clock::Current().LocalNow();
  // Turns negative once the event is over, which also satisfies the last-quarter test below. For
  // an event of 259200 seconds that test starts to hold at 64800 seconds left.
  const auto remaining = static_cast<int64_t>((store->GetFinishDate() - now).TotalSeconds());
  // In the last quarter of the event and after its end the stored board is kept: only the player moves.
  if (onDays / 4 >= remaining) {
    const std::string stored = VurnPrefAdapter::GetString(LeaderboardEntryGenerator::LeaderBoardListPref);
    // With nothing saved, the board in memory stands in. If that is empty too, the code goes on to
    // the generator, so a late first visit still gets opponents.
    std::vector<LeaderboardEntry> cached =
        stored.empty() ? leaderboard_ : JsonHelper::FromJson<LeaderboardEntry>(stored);
    if (!cached.empty()) return cached;
  }
  LeaderboardEntryGenerator* generator = Generator.Get();
  if (!generator) return {};
  // Share of the event already gone: with 172800 of 259200 seconds left it is about 0.33.
  const float elapsedTimeRatio = 1 - static_cast<float>(remaining) / static_cast<float>(onDays);
  const int rankDownSecs = GetRankDownSecs();
  // Counts the whole rank-down periods that have passed, with 0 when there is no period length to
  // divide by. In the example above 86400 seconds have gone, so periods of 10800 give 8; with a
  // passed count of 1 the pass counter is 8 + 1 - 1 = 8.
  const int64_t periods = rankDownSecs == 0 ? 0 : (onDays - remaining) / static_cast<int64_t>(rankDownSecs);
  const auto passCounter = static_cast<float>(periods + 1 - store->GetPlayerPassedCount());
  return generator->GetLeaderboardEntries(elapsedTimeRatio, store->GetScore(), store->GetIndex(),
                                          league->RemoteData.leagueSize, league->RemoteData.generatorData, useCache,
                                          passCounter, *store, true);
}

// Changes only the score of an existing entry and leaves its rank and its place stale, so the list
// must be sorted and numbered afterwards, as SetRanks does.
void FashionLeagueManager::UpdateUserRankOrAdd(std::vector<LeaderboardEntry>& list) const {
  for (LeaderboardEntry& entry : list)
    if (entry.Info.Id == PlayerInfoManager::PlayerId) {
      entry.Score = GetScore();
      return;
    }
  list.push_back(GetPlayerDataWithoutRank());
}

// Returns a copy. A rank of 0 means the player was not in the list, which cannot happen with a
// list that came from SetRanks.
LeaderboardEntry FashionLeagueManager::GetPlayerData(const std::vector<LeaderboardEntry>& list) const {
  for (const LeaderboardEntry& entry : list)
    if (entry.Info.Id == PlayerInfoManager::PlayerId) return entry;
  return GetPlayerDataWithoutRank();
}

LeaderboardEntry FashionLeagueManager::GetPlayerDataWithoutRank() const {
  LeaderboardEntry entry;
  if (PlayerInfoManager* info = PlayerInfoManager::Instance.Get()) entry.Info = info->GetPlayerInfo();
  // Her entry is known by the player id, also before a profile is set (an unset one would pass for opponent 0).
  entry.Info.Id = PlayerInfoManager::PlayerId;
  // 0 marks an entry without a place, because SetRanks numbers from 1.
  entry.Rank = 0;
  entry.Score = GetScore();
  return entry;
}

// Builds, ranks and saves the board, but leaves leaderboard_ to the caller. The save happens even
// if no opponents were found: the stored board then becomes the player alone at rank 1. Its
// callers here therefore check Store() before calling.
std::vector<LeaderboardEntry> FashionLeagueManager::SetRanks(bool useCache) {
  std::vector<LeaderboardEntry> list = GetLeaderboardEntries(useCache);
  UpdateUserRankOrAdd(list);
  // Stable: on equal scores list order holds, so a freshly added player ranks after those opponents.
  std::stable_sort(list.begin(), list.end(),
                   [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Score > b.Score; });
  // Equal scores still get different ranks: 50, 50 and 30 become 1, 2 and 3.
  for (size_t i = 0; i < list.size(); ++i) list[i].Rank = static_cast<int>(i) + 1;
  VurnPrefAdapter::SetString(LeaderboardEntryGenerator::LeaderBoardListPref, JsonHelper::ToJson(list));
  return list;
}

// Builds the board and also records the player's rank as the one last told, so
// IsPlayerPositionChanged measures from here on. Returns 0 when the league is unavailable.
int FashionLeagueManager::InitLeaderboard() {
  FashionLeagueDataStore* store = Store();
  if (!store) return 0;
  store->SyncLeagueState();
  leaderboard_ = SetRanks(false);
  const int rank = GetPlayerData(leaderboard_).Rank;
  store->SetPlayerRank(rank);
  VurnPrefAdapter::SetInt(FashionLeagueDataStore::PlayerPassedCountPref, 1);
  return rank;
}

// Leaves leaderboard_ and the saved rank alone, so the change can still be detected later. The
// stored board is rewritten all the same, because SetRanks saves whatever it builds.
int FashionLeagueManager::GetNewRankWithoutUpdate() {
  FashionLeagueDataStore* store = Store();
  if (!store) return 0;
  store->SyncLeagueState();
  return GetPlayerData(SetRanks(false)).Rank;
}

// Each league id has its own stored offset, so one league's runs do not shift another's sequence.
// With an EnvSeed of 100 the first call seeds with 100 and the next with 101. Without an active
// league the generator comes from Fresh() and no offset is touched.
engine::SubtractiveRandom FashionLeagueManager::GetRandomGeneratorForActiveLeague() {
  const FashionLeagueData* league = GetActiveFashionLeague();
  if (!league) return engine::SubtractiveRandom::Fresh();
  const std::string key = league->GetId() + "_seed_offset";
  const int offset = VurnPrefAdapter::GetInt(key, 0);
  // Stored before the generator is returned, so the next call gets another seed even if this one
  // goes unused. The unsigned addition keeps the largest int from overflowing as a signed value,
  // which would be undefined behaviour.
  VurnPrefAdapter::SetInt(key, static_cast<int>(static_cast<uint32_t>(offset) + 1u));
  // 32-bit wrap-around, as the seed was always added.
  const auto seed = static_cast<int32_t>(static_cast<uint32_t>(league->EnvSeed) + static_cast<uint32_t>(offset));
  return engine::SubtractiveRandom(seed);
}

// The completion action is handed to the offer screen when there is one, and is otherwise run
// here, so a caller waiting on it is not left hanging for lack of a league or a screen.
void FashionLeagueManager::ShowFirstLeagueOffer(const std::function<void()>& onComplete) {
  engine::Log::Info("Fashion League Offer Shown");
  FashionLeagueData* league = GetActiveFashionLeague();
  auto* offer = league ? UiLocator::GetUi<FashionLeagueOfferUiController>() : nullptr;
  if (offer)
    offer->Show(*league, onComplete);
  else if (onComplete)
    onComplete();
}

void FashionLeagueManager::Show(int score, bool useCache) {
  engine::Log::Info(engine::Format("[FashionLeague] Show score {0}, cached board {1}", score, useCache ? "yes" : "no"));
  FashionLeagueDataStore* store = Store();
  if (!store) return;
  const bool first = store->IsFirstSession();
  // The score has to be stored before the board is built, since UpdateUserRankOrAdd ranks the
  // player by what GetScore returns.
  SetScore(score);
  if (first) {
    ShowFirstSession(useCache);
    return;
  }
  SetLeaderBoard(useCache);
  ShowEventEndUi(false);
  engine::Log::Info(engine::Format("[FashionLeague] board of {0}, player rank {1}", leaderboard_.size(),
                                   GetPlayerData(leaderboard_).Rank));
  auto* panel = UiLocator::GetUi<PlayerInfoUiController>();
  // The standings or event end are already open at this point. After the panel reports back, the
  // board is built again without the cache and shown once more. The callback holds this manager by
  // plain pointer, so the manager has to outlive the panel.
  if (panel && !panel->IsUserEnterName()) panel->ShowInfoUi([this] { SetLeaderboardDataAndShow(false, false); });
}

void FashionLeagueManager::ShowFirstSession(bool useCache) {
  FashionLeagueData* league = GetActiveFashionLeague();
  // The league screen is made first, so the introduction made after it lies over it.
  auto* screen = league ? UiLocator::GetUi<FashionLeagueUiController>() : nullptr;
  auto* info = UiLocator::GetUi<FashionLeagueInfoCanvas>();
  if (info) {
    // The callbacks below can run after this method has returned, so they hold a Ref and test it
    // before touching the canvas.
    const engine::Ref<FashionLeagueInfoCanvas> infoRef = info;
    info->ShowForPlay([this, infoRef, useCache] {
      if (FashionLeagueDataStore* store = Store()) store->FirstSessionCompleted();
      if (auto* panel = UiLocator::GetUi<PlayerInfoUiController>()) panel->SetUserDefaultData();
      // Comes after the default user data, because an entry added for the player copies her
      // profile while the board is being built.
      SetLeaderBoard(useCache);
      auto* screen = UiLocator::GetUi<FashionLeagueUiController>();
      if (!screen) return;
      screen->StartForFree([infoRef] { if (infoRef) infoRef->SetButtonInteractable(false); },
                           [infoRef] { if (infoRef) infoRef->SetButtonInteractable(true); });
    });
  }
  // No player and no board are passed, as the board is only built in the introduction's callback.
  // A non-null screen implies a non-null league, because the screen is looked up only when there
  // is one.
  if (screen) screen->Show(true, nullptr, *league, nullptr);
}

void FashionLeagueManager::SetLeaderboardDataAndShow(bool isFirstSession, bool useCache) {
  SetLeaderBoard(useCache);
  ShowEventEndUi(isFirstSession);
}

// Chooses between two screens: the event end when the finish time is reached and the reward is
// unclaimed, the standings otherwise. It reads leaderboard_ as it is, so SetLeaderBoard must have
// run. The first-session flag matters only for the standings.
void FashionLeagueManager::ShowEventEndUi(bool isFirstSession) {
  FashionLeagueDataStore* store = Store();
  if (!store) return;
  const bool over = engine::Clock::Current().LocalNow() >= store->GetFinishDate();
  if (!over || store->IsCollected()) {
    CreateNewLeaderboard(isFirstSession);
    return;
  }
  std::optional<EventEndData> data = GetEventEndData();
  if (!data) return;
  engine::Log::Info(engine::Format("[FashionLeague] event over: {0} ranked {1} of {2}", data->League.GetName(),
                                   data->User.Rank, data->List.size()));
  // The league screen that the claim opens is made first, so the end lies over it while its icons fly.
  UiLocator::GetUi<FashionLeagueUiController>();
  if (auto* end = UiLocator::GetUi<FashionLeagueEventEndUiController>())
    end->Show(data->User, data->League, data->List, [this] {
      // The reward is collected from the screen's callback, not on opening, so an event end left
      // without it is offered again. The store is fetched anew because the league may have been
      // switched off meanwhile.
      if (FashionLeagueDataStore* s = Store()) s->CollectLeagueRewards();
    });
}

std::optional<FashionLeagueManager::EventEndData> FashionLeagueManager::GetEventEndData() const {
  const FashionLeagueData* active = GetActiveFashionLeague();
  if (!active) return std::nullopt;
  // Starts as a complete live result, so each of the three saved parts can replace its own field
  // or fail to, independently of the others.
  EventEndData data{GetPlayerData(leaderboard_), *active, leaderboard_};
  // Saved entries win: they are what the player saw when the event ended. A garbled one falls back to live data.
  if (const std::string user = VurnPrefAdapter::GetString(UserDataPref); !user.empty())
    if (auto read = engine::JsonUtility::FromJson<LeaderboardEntry>(user)) data.User = *read;
  // The JSON form leaves Photo out, so a league restored here does not carry the live record's
  // photo.
  if (const std::string league = VurnPrefAdapter::GetString(LeagueDataPref); !league.empty())
    if (auto read = engine::JsonUtility::FromJson<FashionLeagueData>(league)) data.League = *read;
  const std::string list = VurnPrefAdapter::GetString(LeaderboardEntryGenerator::LeaderBoardListPref);
  if (!list.empty()) {
    std::vector<LeaderboardEntry> stored = JsonHelper::FromJson<LeaderboardEntry>(list);
    if (!stored.empty()) data.List = std::move(stored);
  }
  return data;
}

// Shows leaderboard_ without rebuilding it. Saving the rank first makes the place shown now the
// one that later rank comparisons start from.
void FashionLeagueManager::CreateNewLeaderboard(bool isFirstSession) {
  FashionLeagueDataStore* store = Store();
  FashionLeagueData* league = GetActiveFashionLeague();
  if (!store || !league) return;
  const LeaderboardEntry player = GetPlayerData(leaderboard_);
  store->SetPlayerRank(player.Rank);
  if (auto* screen = UiLocator::GetUi<FashionLeagueUiController>()) {
    // The player entry is a local, so its address is valid only during this call, while
    // leaderboard_ lives on in the manager.
    screen->Show(isFirstSession, &player, *league, &leaderboard_);
    return;
  }
  // Without the league screen's layout the board opens on its own, so the entry always shows the standings.
  if (auto* board = UiLocator::GetUi<LeaderboardUiController>()) board->Show(player, leaderboard_, league->RemoteData.rewardList);
}

namespace {
// Reads the value as a float and drops the fraction, so 2.9 counts as 2.
int RemoteInt(RemoteKey key, int defaultValue) {
  return static_cast<int>(RemoteConfigUtility::GetInstance().GetRemoteWithKey(key, static_cast<float>(defaultValue), true));
}
bool RemoteBool(RemoteKey key, bool defaultValue) {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(key, defaultValue, true);
}
int CurrentLevelIndex() { return GameManager::Instance ? GameManager::Instance->GetLevelIndex() : 0; }
}  // namespace

bool FashionLeagueManager::IsFirstLeagueOfferAvailable() { return IsFirstLeagueOfferAvailable(CurrentLevelIndex()); }

// The cheap level and period tests come first; the league's state is synced only for a level that
// passes them.
bool FashionLeagueManager::IsFirstLeagueOfferAvailable(int levelIndex) {
  FashionLeagueDataStore* store = Store();
  if (!store) return false;
  const int unlock = GetFirstUnlockLevel();
  if (levelIndex + 1 < unlock) return false;
  const int period = RemoteInt(RemoteKey::FASHION_LEAGUE_OFFER_PERIOD, 1);
  const int since = levelIndex - unlock;
  // A period of 0 means just the one level whose index equals the unlock value, and the branch
  // also avoids a division by zero. With unlock 10 and period 3, indexes 10, 13 and 16 pass. The
  // default period of 1 passes each level that got through the check above.
  if ((period == 0 ? since : since % period) != 0) return false;
  store->SyncLeagueState();
  const FashionLeagueData* league = store->GetActiveFashionLeague();
  if (store->IsOnBreak() || !league) return false;
  // A player who has not joined is always invited; one who has joined is invited only until a
  // league run has been played in this session.
  return !league->Unlocked || !isPlayInThisSession_;
}

bool FashionLeagueManager::IsLevelEndLeagueRemainderAvailable() {
  return IsLevelEndLeagueRemainderAvailable(CurrentLevelIndex());
}

bool FashionLeagueManager::IsLevelEndLeagueRemainderAvailable(int levelIndex) {
  FashionLeagueDataStore* store = Store();
  if (!store || !RemoteBool(RemoteKey::FL_LEVEL_END_POPUP, false)) return false;
  store->SyncLeagueState();
  // The offer takes precedence, so one level end does not qualify for both pop-ups.
  if (IsFirstLeagueOfferAvailable(levelIndex) || store->IsOnBreak()) return false;
  const FashionLeagueData* league = store->GetActiveFashionLeague();
  const int period = RemoteInt(RemoteKey::FL_POPUP_PERIOD, 1);
  const int tickets = TicketManager::Instance ? TicketManager::Instance->GetTicketCount() : 0;
  // Here a period of 0 switches the reminder off, unlike in the offer rule, and testing it first
  // protects the remainder below. With a period of 5, indexes 0, 5 and 10 qualify, provided the
  // player has joined and can pay the entry tickets.
  return period != 0 && league && tickets >= league->RemoteData.entryTicketCount && league->Unlocked &&
         levelIndex % period == 0;
}

bool FashionLeagueManager::IsSessionStartLeagueRemainderAvailable() {
  FashionLeagueDataStore* store = Store();
  if (!store || !RemoteBool(RemoteKey::FL_SESSION_START_POPUP, false)) return false;
  store->SyncLeagueState();
  const FashionLeagueData* league = store->GetActiveFashionLeague();
  if (store->IsOnBreak() || !league || !league->Unlocked) return false;
  FlScheduler scheduler(*store);
  scheduler.Schedule();
  // A changed rank is reason enough for a reminder and postpones the scheduled one; with an
  // unchanged rank the scheduler alone decides.
  if (IsPlayerPositionChanged()) {
    scheduler.Postpone();
    return true;
  }
  return scheduler.IsNotificationAvailable();
}

// Does not save the new rank, so it keeps answering true until InitLeaderboard or
// CreateNewLeaderboard records it. Each call builds and stores a board, so it is no cheap query.
bool FashionLeagueManager::IsPlayerPositionChanged() {
  FashionLeagueDataStore* store = Store();
  if (!store) return false;
  const int oldRank = store->GetPlayerRank();
  const int newRank = GetNewRankWithoutUpdate();
  engine::Log::Info(engine::Format("[FL_NOTIF][RANK_OLD] {0}", oldRank));
  engine::Log::Info(engine::Format("[FL_NOTIF][RANK_NEW] {0}", newRank));
  engine::Log::Info(engine::Format("[FL_NOTIF] IsPlayerPositionChanged {0}", oldRank != newRank ? "True" : "False"));
  return oldRank != newRank;
}

// An event that is over always notifies, whatever the rank; before the first session is completed
// nothing does.
bool FashionLeagueManager::IsNotificationAvailable() {
  FashionLeagueDataStore* store = Store();
  if (!store || store->IsFirstSession()) return false;
  if (engine::Clock::Current().LocalNow() >= store->GetFinishDate()) return true;
  return IsPlayerPositionChanged();
}

void FashionLeagueManager::ShowFashionLeagueRemainderUi(const std::function<void()>& onComplete) {
  FashionLeagueDataStore* store = Store();
  FashionLeagueData* league = GetActiveFashionLeague();
  if (store && league) {
    // Must be read before InitLeaderboard, which overwrites the saved rank with the new one.
    const int oldRank = store->GetPlayerRank();
    const int newRank = InitLeaderboard();
    const LeaderboardEntry player = GetPlayerData(leaderboard_);
    store->SetPlayerRank(player.Rank);
    const int startRank = RemoteBool(RemoteKey::FL_POPUP_ANIMATION, true) ? newRank : oldRank;
    engine::Log::Info(engine::Format("[FashionLeague] reminder from rank {0} to {1}", startRank, newRank));
    if (auto* reminder = UiLocator::GetUi<FashionLeagueRemainderUi>()) {
      reminder->Show(player, leaderboard_, *league, onComplete, startRank);
      return;
    }
  }
  // The level flow waits on this action to build the next level: a reminder that cannot open must not stop it.
  engine::Log::Warning("[FashionLeague] the reminder screen is not in the scene; going on");
  if (onComplete) onComplete();
}

}  // namespace pruxa
