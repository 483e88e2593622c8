#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/modes/FashionLeagueData.h"
#include "game/modes/league/FashionLeagueAssetList.h"
#include "game/modes/league/FashionLeaguePref.h"
#include "game/modes/league/FashionLeagueRemoteData.h"

namespace pruxa {

// The league's data: the definitions (remote, else packed), the league assets, the saved progress, the score,
// and the event's finish date and break, all derived again from the device's local clock on each sync.
class FashionLeagueDataStore {
 public:
  static constexpr const char* IndexPref = "FashionLeagueIndex";
  static constexpr const char* FinishDatePref = "FashionLeagueFinishDate";
  static constexpr const char* ScorePref = "FashionLeagueScore";
  static constexpr const char* ProgressPref = "FashionLeagueProgress";
  static constexpr const char* FirstSessionPref = "IsFirstSession";
  static constexpr const char* PlayerRankPref = "PlayerRank";
  static constexpr const char* PlayerPassedCountPref = "PlayerPassedCount";
  static constexpr const char* OldScorePref = "OldScore";
  static constexpr const char* DefaultPath = "FashionLeague/Default";
  static constexpr int kMissingEnvKey = 9;

  void Initialize(const FashionLeagueAssetList* assets);
  // False when no readable definitions with at least one league exist: the league then counts as off.
  bool HasData() const { return !leagues_.empty(); }

  void SyncLeagueState();
  FashionLeagueData* GetActiveFashionLeague();
  FashionLeagueData* GetNextFashionLeague();
  void UnlockNextLeague();
  void CollectLeagueRewards();
  bool IsPreviousEventCompleted() const;
  bool IsCollected() const;
  bool IsFirstSession() const;
  void FirstSessionCompleted();
  void GoToFuture();

  int GetScore() const { return score_; }
  void SetScore(int runScore);  // adds a finished run's score
  int GetIndex() const { return index_; }
  engine::DateTime GetFinishDate() const { return finishDate_; }
  engine::DateTime GetNextEventDate() const { return nextEventDate_; }
  bool IsOnBreak() const { return isOnBreak_; }
  int64_t GetOnDays() const { return remote_ ? remote_->onDays : 0; }
  int64_t GetOffDays() const { return remote_ ? remote_->offDays : 0; }
  int GetUnlockLevel() const { return firstUnlockLevel_; }
  const std::vector<FashionLeagueData>& GetList() const { return leagues_; }
  bool GetFashionLeagueEnter() const { return isPlayerEnterFashionLeague_; }
  void SetFashionLeagueEnter(bool entered) { isPlayerEnterFashionLeague_ = entered; }

  int GetPlayerRank() const;
  void SetPlayerRank(int rank);
  int GetPlayerPassedCount() const;
  void SetPlayerPassedCount();  // one more overtake
  int GetOldScore() const;

  // Asset lookups by league id, ignoring case; first match in list order.
  const FashionLeagueAsset* GetFashionLeagueSo(std::string_view id) const;
  engine::Sprite* GetSprite(std::string_view id) const;
  int GetEnvKey(std::string_view id) const;  // 9 without a match
  const engine::AssetRef<engine::Template>* GetCityTemplate(std::string_view id) const;

  // The definitions as read, for checks; rejected when an event or the board's time steps are not positive.
  static std::optional<FashionLeagueRemoteDataList> ParseDefinitions(std::string_view json, std::string& error);

 private:
  void LoadScore();
  void SetRemoteConfig();
  void GetFashionLeagueFromPrefs();
  void SetPrefForFirstTime();
  void FillData();
  void LoadProgressIndex();
  void CheckDate(engine::DateTime now);
  void OnEnterNewFashionLeague();
  void SaveLeagueProgress(const FashionLeagueData& league, bool isCollected);
  void SaveProgressList();
  void SaveFinishDate();
  engine::DateTime FinishFrom(engine::DateTime now) const;

  const FashionLeagueAssetList* assets_ = nullptr;
  std::optional<FashionLeagueRemoteDataList> remote_;
  std::optional<FashionLeaguePrefList> progress_;
  std::vector<FashionLeagueData> leagues_;
  int index_ = 0;
  int score_ = 0;
  engine::DateTime finishDate_;
  engine::DateTime nextEventDate_;
  bool isOnBreak_ = false;
  bool isPlayerEnterFashionLeague_ = false;
  int firstUnlockLevel_ = 24;
};

}  // namespace pruxa
