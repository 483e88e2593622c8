// The board beside an endless run on the assembled game scene: the window around the player, overtakes played
// one after another through the queue, lines sliding out and in, confetti at the top, ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/modes/league/InGameLeaderboardUIController.h"
#include "game/services/PlayerInfoManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

constexpr float kTop = -30, kStep = -123;

// Ranks 1..n, 100 points apart; the player at `playerRank` (none when 0).
std::vector<LeaderboardEntry> Board(int n, int playerRank) {
  std::vector<LeaderboardEntry> board;
  for (int i = 0; i < n; ++i) {
    LeaderboardEntry e;
    e.Rank = i + 1;
    e.Info.Id = i + 1 == playerRank ? PlayerInfoManager::PlayerId : i;
    e.Info.Name = i + 1 == playerRank ? "Me" : "Rival " + std::to_string(i + 1);
    e.Score = (n - i) * 100;
    board.push_back(e);
  }
  return board;
}

struct Shown {
  int rank;
  float x, y, width;
  bool player;
};

class InGameBoard : public LeagueTest {
 protected:
  void SetUp() override {
    StoreRemote({});
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    BuildGameWorld(hw.world());
    hw.Step();
    board = UiLocator::GetUi<InGameLeaderboardUIController>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->ScoreLines.size(), 5u);
  }
  // The visible lines from top to bottom, as they stand now.
  std::vector<Shown> Lines() const {
    std::vector<Shown> lines;
    for (const auto& ref : board->ScoreLines) {
      InGameScoreLine* line = ref.Get();
      if (!line || !line->gameObject()->ActiveSelf()) continue;
      const engine::Vector2 at = line->GetAnchoredPosition();
      lines.push_back({line->IntRank, at.x, at.y, line->LineRect->SizeDelta().x,
                       line->GetId() == PlayerInfoManager::PlayerId});
    }
    std::sort(lines.begin(), lines.end(), [](const Shown& a, const Shown& b) { return a.y > b.y; });
    return lines;
  }
  std::vector<int> Ranks() const {
    std::vector<int> ranks;
    for (const Shown& s : Lines()) ranks.push_back(s.rank);
    return ranks;
  }
  // Every line in its slot, at the width of its rank, none off to the side.
  void ExpectSettled(const std::vector<int>& ranks, int playerRank) {
    const std::vector<Shown> lines = Lines();
    ASSERT_EQ(Ranks(), ranks);
    for (size_t k = 0; k < lines.size(); ++k) {
      SCOPED_TRACE("slot " + std::to_string(k));
      EXPECT_FLOAT_EQ(lines[k].y, kTop + static_cast<float>(k) * kStep);
      EXPECT_FLOAT_EQ(lines[k].x, 0);
      EXPECT_FLOAT_EQ(lines[k].width, static_cast<float>(InGameLeaderboardUIController::GetWidth(lines[k].rank)));
      EXPECT_EQ(lines[k].player, lines[k].rank == playerRank);
    }
  }
  // Single frames until the queue holds a different number of steps.
  void StepUntilQueueChanges() {
    const size_t before = board->QueuedSequences();
    for (int i = 0; i < 120 && board->QueuedSequences() == before; ++i) hw.Step();
    ASSERT_NE(board->QueuedSequences(), before) << "the queue stalled";
  }
  const Shown* LineOfRank(int rank) const {
    static std::vector<Shown> keep;
    keep = Lines();
    for (const Shown& s : keep)
      if (s.rank == rank) return &s;
    return nullptr;
  }
  // Bursts played: each plays every one of the confetti's effects once.
  int ConfettiPlays() const {
    int plays = 0;
    if (auto* confetti = UiLocator::GetUi<ConfettiUiController>())
      for (const auto& spawner : confetti->Confetti)
        if (spawner && spawner->Effect()) plays = std::max(plays, spawner->Effect()->PlayCount());
    return plays;
  }

  InGameLeaderboardUIController* board = nullptr;
};

TEST_F(InGameBoard, TheWindowShowsTheLeaderAndThoseAroundThePlayer) {
  struct Case {
    int size, playerRank;
    std::vector<int> ranks;
  };
  const std::vector<Case> cases = {
      {20, 11, {1, 8, 9, 10, 11}},
      {20, 4, {1, 2, 3, 4, 5}},
      {20, 1, {1, 2, 3, 4, 5}},
      {20, 0, {1, 2, 3, 4, 5}},  // no entry of hers: the top of the board
      {3, 2, {1, 2, 3}},         // a board shorter than the lines leaves the rest out of sight
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("board of " + std::to_string(c.size) + ", player at " + std::to_string(c.playerRank));
    board->ShowBoard(Board(c.size, c.playerRank));
    hw.StepSeconds(0.5f);
    EXPECT_TRUE(board->GetCanvas()->Enabled());
    ExpectSettled(c.ranks, c.playerRank);
    board->UpdatePlayerScore(100000);  // no entry to climb past when she has none
    // One pass a frame: the one passed slides out when it drops to 6 or below, else the two trade places.
    EXPECT_EQ(board->QueuedSequences(), c.playerRank <= 1 ? 0u : c.playerRank >= 6 ? 2u : 1u);
    hw.StepSeconds(3);
  }
}

TEST_F(InGameBoard, PassingRankTenSlidesItOutAndBringsRankSevenIn) {
  board->ShowBoard(Board(20, 11));
  hw.Step();
  const float playerStart = 1000;  // rank 11 of 20
  board->UpdatePlayerScore(100);   // level with rank 10: no pass
  hw.Step();
  EXPECT_EQ(board->QueuedSequences(), 0u);
  EXPECT_EQ(Lines().back().rank, 11);
  board->UpdatePlayerScore(101);
  ASSERT_EQ(board->QueuedSequences(), 2u) << "the slide-out, then her move up";
  EXPECT_EQ(board->Entries()[9].Score, static_cast<int>(playerStart) + 101);

  StepUntilQueueChanges();  // the passed line, now 11, slid out to the right by its width
  const Shown* passed = LineOfRank(11);
  ASSERT_NE(passed, nullptr);
  EXPECT_FLOAT_EQ(passed->x, 258);
  EXPECT_FLOAT_EQ(passed->y, kTop + 3 * kStep);
  StepUntilQueueChanges();  // she moved up into its slot; the shift and the slide-in are queued
  EXPECT_EQ(board->QueuedSequences(), 2u);
  const Shown* me = LineOfRank(10);
  ASSERT_NE(me, nullptr);
  EXPECT_TRUE(me->player);
  EXPECT_FLOAT_EQ(me->y, kTop + 3 * kStep);
  StepUntilQueueChanges();  // 8, 9 and she moved one slot down
  EXPECT_FLOAT_EQ(LineOfRank(8)->y, kTop + 2 * kStep);
  EXPECT_FLOAT_EQ(LineOfRank(10)->y, kTop + 4 * kStep);
  const Shown* coming = LineOfRank(7);
  ASSERT_NE(coming, nullptr) << "the line that slid out took rank 7";
  EXPECT_GT(coming->x, 0) << "it comes in from the side";
  StepUntilQueueChanges();
  EXPECT_EQ(board->QueuedSequences(), 0u);
  ExpectSettled({1, 7, 8, 9, 10}, 10);
}

TEST_F(InGameBoard, PassingRankThreeSwapsTheTwoLinesAndTheirWidths) {
  board->ShowBoard(Board(20, 4));  // she has 1700, rank 3 has 1800
  hw.Step();
  board->UpdatePlayerScore(101);
  ASSERT_EQ(board->QueuedSequences(), 1u) << "nothing slides out";
  hw.StepSeconds(0.15f);
  const std::vector<Shown> mid = Lines();
  ASSERT_EQ(mid.size(), 5u);
  EXPECT_LT(mid[2].y, kTop + 2 * kStep + 1) << "both lines move together";
  EXPECT_GT(mid[2].y, kTop + 3 * kStep - 1);
  EXPECT_GT(mid[2].width, 258);
  EXPECT_LT(mid[2].width, 302);
  hw.StepSeconds(0.5f);
  EXPECT_EQ(board->QueuedSequences(), 0u);
  ExpectSettled({1, 2, 3, 4, 5}, 3);
  EXPECT_FLOAT_EQ(LineOfRank(3)->width, 302);
  EXPECT_FLOAT_EQ(LineOfRank(4)->width, 258);
}

TEST_F(InGameBoard, ReachingTheTopPlaysConfettiOnce) {
  board->ShowBoard(Board(20, 1));
  hw.Step();
  const int before = ConfettiPlays();
  board->UpdatePlayerScore(5000);
  hw.StepSeconds(1);
  EXPECT_EQ(ConfettiPlays(), before) << "already the leader when the run began";

  board->ShowBoard(Board(20, 7));  // 1400, ranks above 1500..2000
  hw.Step();
  // Passes in quick succession, one a frame, while the first moves still play.
  for (int s : {101, 201, 301, 401, 501, 601, 700, 800}) {
    board->UpdatePlayerScore(s);
    hw.Step();
  }
  for (int i = 0; i < 600 && board->QueuedSequences() > 0; ++i) hw.Step();
  hw.StepSeconds(1.2f);  // the window, left behind by the climb, is laid out again
  EXPECT_EQ(ConfettiPlays(), before + 1);
  ExpectSettled({1, 2, 3, 4, 5}, 1);
  board->UpdatePlayerScore(900);
  hw.StepSeconds(1);
  EXPECT_EQ(ConfettiPlays(), before + 1);
}

TEST_F(InGameBoard, QuickPassesFarDownTheBoardStillEndInOrder) {
  board->ShowBoard(Board(20, 11));
  hw.Step();
  board->UpdatePlayerScore(101);
  hw.Step(3);
  board->UpdatePlayerScore(201);  // past rank 9 while the first slide still plays
  for (int i = 0; i < 600 && board->QueuedSequences() > 0; ++i) hw.Step();
  ExpectSettled({1, 6, 7, 8, 9}, 9);
}

}  // namespace
}  // namespace pruxa::test
