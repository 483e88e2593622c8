// The board beside a run on the assembled game: shown with the league's standings when the run is set up, her line
// climbing past rivals as the run's score grows, hidden when the run ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/modes/league/InGameLeaderboardUIController.h"
#include "game/services/PlayerInfoManager.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/endless/EndlessFixture.h"

namespace pruxa::test {
namespace {

int PlayerRank(const InGameLeaderboardUIController& board) {
  for (const LeaderboardEntry& e : board.Entries())
    if (e.Info.Id == PlayerInfoManager::PlayerId) return e.Rank;
  return 0;
}

TEST_F(EndlessTest, TheBoardFollowsTheRunAndHerLineClimbsPastRivals) {
  Boot();
  EndlessManager& run = StartRun();
  auto* board = UiLocator::GetUi<InGameLeaderboardUIController>();
  ASSERT_NE(board, nullptr);
  hw.StepSeconds(0.5f);
  EXPECT_TRUE(board->IsShown());
  EXPECT_TRUE(board->GetCanvas()->Enabled());
  EXPECT_EQ(board->LeagueNameText->text(), "PARIS LEAGUE") << "the league's name upper-cased";
  const auto& league = FashionLeagueManager::Instance->GetLeaderBoard();
  ASSERT_GT(league.size(), 5u) << "the console's run stands on the league's generated board";
  EXPECT_EQ(board->Entries().size(), league.size());
  const int startRank = PlayerRank(*board);
  ASSERT_GT(startRank, 5) << "a first run starts at the foot of the board";

  hw.Tap({540, 900});
  hw.StepSeconds(12);
  ASSERT_TRUE(run.IsGameStarted());
  const int rank = PlayerRank(*board);
  EXPECT_LT(rank, startRank) << "twelve seconds of walking pass the rivals at the foot";
  // Held still, so the score stops rising and the board's moves and re-layout come to rest.
  PutCharacterAt(Character().Position().z);
  Character().SetEnabled(false);
  for (int i = 0; i < 600 && board->QueuedSequences() > 0; ++i) hw.Step();
  hw.StepSeconds(1.2f);
  // Her line shows her league score plus the run's, in the bottom slot under the leader and those above her.
  std::vector<InGameScoreLine*> lines;
  for (const auto& ref : board->ScoreLines)
    if (ref && ref->gameObject()->ActiveSelf()) lines.push_back(ref.Get());
  ASSERT_EQ(lines.size(), 5u);
  std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->GetAnchoredPosition().y > b->GetAnchoredPosition().y; });
  EXPECT_EQ(lines[0]->IntRank, 1);
  EXPECT_EQ(lines[4]->GetId(), PlayerInfoManager::PlayerId);
  EXPECT_EQ(lines[4]->IntRank, PlayerRank(*board));
  EXPECT_NEAR(lines[4]->IntScore, FashionLeagueManager::Instance->GetScore() + run.CalculatedScore(), 1);
  for (size_t k = 1; k < lines.size(); ++k) EXPECT_LT(lines[k - 1]->IntRank, lines[k]->IntRank);

  GameManager::Instance->FailLevel();
  hw.StepSeconds(3);
  EXPECT_FALSE(board->IsShown()) << "hidden when the run ends";
  EXPECT_FALSE(board->GetCanvas()->Enabled());
}

}  // namespace
}  // namespace pruxa::test
