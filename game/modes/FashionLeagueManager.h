#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/core/TypeRegistry.h"
#include "game/modes/FashionLeagueData.h"
#include "game/modes/league/FashionLeagueAssetList.h"
#include "game/modes/league/FashionLeagueDataStore.h"
#include "game/modes/league/LeaderboardEntry.h"
#include "game/modes/league/LeaderboardEntryGenerator.h"

namespace pruxa {

// The fashion league: its data store, its generated board against the player, the league's entry from the
// menu, the invitation and a league run's end, and the rules that decide when its pop-ups are offered.
class FashionLeagueManager : public engine::Component {
  ENGINE_TYPE(FashionLeagueManager)
 public:
  static inline engine::Ref<FashionLeagueManager> Instance;

  engine::Ref<LeaderboardEntryGenerator> Generator;
  engine::ResRef<FashionLeagueAssetList> FashionLeagueList;

  void Awake() override;
  void OnDestroy() override;
  static bool IsActive();
  // Creates the store when the league is on; the game calls it when the manager is created.
  void LoadInitialData();
  // The store when the league is on and its definitions are readable; null otherwise.
  FashionLeagueDataStore* Store() const;

  int GetFirstUnlockLevel() const;
  FashionLeagueData* GetActiveFashionLeague() const;
  FashionLeagueData* GetNextFashionLeague() const;
  int GetScore() const;
  void SetScore(int score);
  int GetRequiredTicketCount() const;
  int GetRankDownCount() const;
  engine::DateTime GetFinishTime() const;
  engine::DateTime GetNextEventTime() const;
  int GetFashionLeagueIndex() const;
  bool IsOnBreak() const;
  const std::vector<LeaderboardEntry>& GetLeaderBoard() const { return leaderboard_; }
  void SetFashionLeagueEnter(bool entered);
  bool GetFashionLeagueEnter() const;
  void PlayedInThisSession() { isPlayInThisSession_ = true; }
  void GoToFuture();

  // Pop-up rules, for the current level (the no-argument forms) or a given 0-based level index.
  bool IsSessionStartLeagueRemainderAvailable();
  bool IsLevelEndLeagueRemainderAvailable();
  bool IsLevelEndLeagueRemainderAvailable(int levelIndex);
  bool IsFirstLeagueOfferAvailable();
  bool IsFirstLeagueOfferAvailable(int levelIndex);
  bool IsPlayerPositionChanged();
  bool IsNotificationAvailable();

  // The board, built against the player.
  void SetLeaderBoard(bool useCache);
  std::vector<LeaderboardEntry> SetRanks(bool useCache);
  std::vector<LeaderboardEntry> GetLeaderboardEntries(bool useCache);
  void UpdateUserRankOrAdd(std::vector<LeaderboardEntry>& list) const;
  LeaderboardEntry GetPlayerData(const std::vector<LeaderboardEntry>& list) const;
  LeaderboardEntry GetPlayerDataWithoutRank() const;
  int GetRankDownSecs() const;
  int InitLeaderboard();
  int GetNewRankWithoutUpdate();
  // A fresh generator for the run's segment choice; each call moves the league's seed on by one.
  engine::SubtractiveRandom GetRandomGeneratorForActiveLeague();

  // The invitation to the current league; without its screen the completion action runs at once.
  void ShowFirstLeagueOffer(const std::function<void()>& onComplete);
  void ShowResult(int) {}
  // The league's entry with a run's score: the board is built, then the league screen or, once the event is
  // over and unclaimed, the event end opens; until the player has a name, the name panel asks for one first.
  void Show(int score, bool useCache);
  void SetLeaderboardDataAndShow(bool isFirstSession, bool useCache);
  // The first session: the introduction over the league screen's waiting view; its button starts a free run.
  void ShowFirstSession(bool useCache);
  void ShowEventEndUi(bool isFirstSession);
  void CreateNewLeaderboard(bool isFirstSession);
  // What the event end shows: the entries saved when the event ended, else the live ones.
  struct EventEndData {
    LeaderboardEntry User;
    FashionLeagueData League;
    std::vector<LeaderboardEntry> List;
  };
  std::optional<EventEndData> GetEventEndData() const;
  // The reminder with the rank the player had when last told; without its screen the completion runs at once.
  void ShowFashionLeagueRemainderUi(const std::function<void()>& onComplete);

  static constexpr const char* UserDataPref = "UserData";
  static constexpr const char* LeagueDataPref = "FashionLeagueData";

 private:
  std::unique_ptr<FashionLeagueDataStore> store_;
  std::vector<LeaderboardEntry> leaderboard_;
  bool isPlayInThisSession_ = false;
};

}  // namespace pruxa
