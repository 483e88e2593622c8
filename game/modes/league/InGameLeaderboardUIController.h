#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/SharedVariables.h"
#include "game/modes/league/InGameScoreLine.h"
#include "game/modes/league/LeaderboardEntry.h"
#include "game/modes/league/ManualSequence.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The board beside an endless run: the leader and a window of the league board around the player. Each time her
// rising score passes the entry above, the lines trade places one animation after another and the window climbs.
class InGameLeaderboardUIController : public UiController {
  ENGINE_TYPE(InGameLeaderboardUIController)
 public:
  static constexpr int kWidths[] = {353, 328, 302, 258};  // ranks 1, 2, 3, and 4 on

  engine::Ref<engine::Text> LeagueNameText;
  const ColorVar* UserBackgroundColor = nullptr;
  const ColorVar* DefaultTextColor = nullptr;
  int InitialScoreLineYPosition = -30;
  int ScoreLineDistance = -123;
  std::vector<engine::Ref<InGameScoreLine>> ScoreLines;

  // The league's board as it stands when the run starts.
  void Show() override;
  void ShowBoard(std::vector<LeaderboardEntry> board);
  // The run's score this frame; the player's line shows it added to her league score.
  void UpdatePlayerScore(int playerScore);

  static int GetWidth(int rank);
  const std::vector<LeaderboardEntry>& Entries() const { return _leaderboardEntries; }
  size_t QueuedSequences() const { return _manualSequenceList.size(); }

 private:
  int UserIndex() const;
  void UpdateList(bool withTween, bool updateUser, bool isInit);
  void SetScoreLineData(InGameScoreLine& line, const LeaderboardEntry& entry, bool isInit);
  void SetPositionWithOrder(bool withTween);
  std::vector<InGameScoreLine*> LinesByRank() const;
  InGameScoreLine* LineOf(int id) const;
  void SortEntries();
  void CheckAndInsertNewRow();
  void Append(ManualSequence sequence);
  void CheckPlaying();
  void OnCompleteTween();
  void ClearQueue();
  void CatchUp();

  std::vector<LeaderboardEntry> _leaderboardEntries;
  bool hasUser_ = false;
  int _initialUserPoint = 0;
  engine::Ref<InGameScoreLine> _userScoreLine;
  int userRankShown_ = 0;  // the rank her line last showed: confetti only on the way to the top
  bool windowBehind_ = false;
  std::deque<ManualSequence> _manualSequenceList;
  float _duration = 0.3f;
};

}  // namespace pruxa
