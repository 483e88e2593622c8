#pragma once
#include <functional>
#include <memory>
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

// The fashion league: its data store, its generated board against the player, and the league's entry from the
// menu, the invitation and a league run's end. Its screens, reminders and pop-up rules come with the league's
// screens; until then no reminder is due.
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

  bool IsSessionStartLeagueRemainderAvailable() const { return false; }
  bool IsLevelEndLeagueRemainderAvailable() const { return false; }
  bool IsFirstLeagueOfferAvailable() const { return false; }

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
  // Opens the league with a run's score: the board is built and, until the player has a name, the name panel
  // asks for one. The league screen comes later; the level flow goes on when the panel closes.
  void Show(int score, bool useCache);
  // The reminder screen does not exist yet: the completion action runs at once.
  void ShowFashionLeagueRemainderUi(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
  }

 private:
  std::unique_ptr<FashionLeagueDataStore> store_;
  std::vector<LeaderboardEntry> leaderboard_;
  bool isPlayInThisSession_ = false;
};

}  // namespace pruxa
