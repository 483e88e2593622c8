// Generated league boards: the opponent formula, ranking, the cache rule, the pass counter and the seeds.
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/SubtractiveRandom.h"
#include "game/core/JsonHelper.h"
#include "game/modes/league/LeaderboardNameParser.h"
#include "game/services/PlayerInfoManager.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

using Generator = LeaderboardEntryGenerator;
using Store = FashionLeagueDataStore;

// Every integer draw gives `next`, every double draw `value`.
class ForcedDraws final : public Generator::Draws {
 public:
  // The fixed integer settles which name and which curve are drawn, the fixed double settles the
  // roll, so a score can be worked out by hand.
  ForcedDraws(int32_t next, double value) : next_(next), value_(value) {}
  int32_t Next() override { return next_; }
  double NextDouble() override { return value_; }

 private:
  int32_t next_;
  double value_;
};

// Registers a curve that holds `value` over the whole range 0 to 1, so scores built on it do not
// depend on how much league time has passed. The lambda takes `value` by copy because the
// registered loader outlives this call.
void Curve(const std::string& path, float value) {
  engine::Resources::RegisterAsset<AnimationCurveAsset>(path, [value] {
    auto curve = std::make_unique<AnimationCurveAsset>();
    curve->Curve = engine::AnimationCurve::Constant(0, 1, value);
    return curve;
  });
}

class BoardTest : public LeagueTest {
 protected:
  void SetUp() override {
    // The digits in a path give its constant: F curves supply the factor f and H curves the factor
    // h of the score formula.
    Curve("Test/F03", 0.3f);
    Curve("Test/F05", 0.5f);
    Curve("Test/F06", 0.6f);
    Curve("Test/H09", 0.9f);
    Curve("Test/H12", 1.2f);
    Curve("Test/H125", 1.25f);
  }
  // A league of the given size and rank-down count, its generator on fixed curves f = 0.5, h = 1.2 and, with
  // `forced`, draws of NextDouble() 0.5.
  FashionLeagueManager* League(int size, int rankDownCount = 3, bool forced = true) {
    // A league that runs 4000 s, so rankDownCount 4 makes periods of 1000 s and the default 3
    // makes periods of about 1333 s. The size counts opponents only: size 3 gives a board of four
    // once the player is ranked.
    nlohmann::json defs = nlohmann::json::parse(Definitions(4000, 60));
    for (auto& l : defs["leagues"]) {
      l["leagueSize"] = size;
      l["generatorData"]["rankDownCount"] = rankDownCount;
      l["generatorData"]["startPoint"] = 0;
      l["generatorData"]["refreshCount"] = 4;
    }
    UseDefinitions(defs.dump());
    auto* info = engine::GameObject::Create("Info")->AddComponent<PlayerInfoManager>();
    info->SetData("Me", "");
    FashionLeagueManager* league = MakeLeague();
    // Curves and draws are replaced before SyncLeagueState, so whatever the league generates from
    // its start onwards already uses the fixed values.
    Generator* g = league->Generator.Get();
    g->InitialPointCurves = {"Test/F05"};
    g->PointIncreaseCurves = {"Test/H12"};
    if (forced) g->MakeDraws = [](int32_t) { return std::make_unique<ForcedDraws>(0, 0.5); };
    league->Store()->SyncLeagueState();
    return league;
  }
  // For tests that call the generator directly, past the league's own definitions. The first value
  // is maxPoint: scores are clamped to 1000, and a user score below 1000 / 5 = 200 is raised to
  // 200.
  static GeneratorData Data() { return GeneratorData{1000, 4, 0, 10, 3}; }
};

// The unboosted score is maxPoint * f * h * r plus a hundredth of the user's score, cut to an
// integer. With f = 0.5 and h = 1.2 that is just under 600 + 2 for a user score of 200, hence 601,
// and just under 600 + 8 for 800, hence 607.
TEST_F(BoardTest, OpponentScoresAsTheFormulaIsWritten) {
  FashionLeagueManager* league = League(1);
  Generator& g = *league->Generator;
  Store& store = *league->Store();
  struct Row {
    int userScore;
    float passCounter;
    int score;
    const char* why;
  };
  // The boost needs both a positive pass counter and a base below the user's score, and adds about
  // a twelfth of the base per pass: 607 * 14 / 12 gives 708 for two. A user score of 150 is raised
  // to 200 first, which 601 already beats, so five passes change nothing.
  const Row rows[] = {
      {200, 0, 601, "r is 0.99999998 with the single-precision 0.9: 601, not 602"},
      {0, 0, 601, "a score under maxPoint/5 counts as 200"},
      {150, 5, 601, "boosted only below the floored user score: 601 is above 200"},
      {800, 2, 708, "607 lies below 800: the boost gives 708"},
      {800, 0, 607, "no boost without a pass left"},
      {800, -1, 607, "nor with a negative one"},
      {5000, 30, 1000, "clamped to maxPoint"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const auto list = g.GetLeaderboardEntries(1, row.userScore, 0, 1, Data(), false, row.passCounter, store, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Score, row.score);
    EXPECT_EQ(list[0].Info.Id, 0);
    EXPECT_EQ(list[0].Info.CountryCode, "");
  }
  // The same case without the list around it. The roll is NextDouble() / 5 + 0.9, so it lies from
  // 0.9 up to 1.1; the fifth argument is the 2 that a user score of 200 contributes.
  EXPECT_EQ(Generator::OpponentScore(0.5 / 5 + static_cast<double>(0.9f), 0.5f, 1.2f, 1000, 2, 200, 0), 601);
}

TEST_F(BoardTest, TheBoardChangesOnlyRefreshCountTimes) {
  struct Row {
    float elapsed, startPoint;
    int refreshCount;
    float t;
  };
  // Time is floored to a multiple of 1 / refreshCount. At elapsed 0 the start point is what gets
  // floored: 0.1 * 6 = 0.6 drops to step 0, while 0.1 * 20 = 2 stays at 2 / 20. Likewise 0.49 * 4
  // = 1.96 drops to 1 / 4, and 0.5 reaches the next step exactly.
  const Row rows[] = {{0, 0.1f, 6, 0.0f}, {0, 0.1f, 20, 0.1f}, {0, 0.25f, 8, 0.25f},
                      {0.49f, 0, 4, 0.25f}, {0.5f, 0, 4, 0.5f}, {1, 0, 4, 1.0f}};
  for (const Row& row : rows) {
    GeneratorData data = Data();
    data.startPoint = row.startPoint;
    data.refreshCount = row.refreshCount;
    EXPECT_FLOAT_EQ(Generator::QuantizedTime(row.elapsed, data), row.t) << row.elapsed << " " << row.startPoint;
  }
  FashionLeagueManager* league = League(3);
  GeneratorData data = Data();
  data.startPoint = 0.1f;
  data.refreshCount = 20;
  league->Generator->GetLeaderboardEntries(0, 0, 0, 3, data, false, 0, *league->Store(), true);
  // The generator stores the quantized time, here the start point, and not the raw elapsed time of
  // 0 it was called with.
  EXPECT_FLOAT_EQ(VurnPrefAdapter::GetFloat(Generator::PreviousGeneratorTimePref), 0.1f);
}

TEST_F(BoardTest, RankingEdgeCases) {
  {
    FashionLeagueManager* league = League(0);
    const auto board = league->SetRanks(false);
    ASSERT_EQ(board.size(), 1u) << "only the player";
    EXPECT_EQ(board[0].Rank, 1);
    EXPECT_EQ(board[0].Info.Id, PlayerInfoManager::PlayerId);
    EXPECT_EQ(board[0].Info.Name, "Me");
  }
  // The next League() builds another manager, so the first one has to be gone before that.
  engine::DestroyImmediate(*FashionLeagueManager::Instance->gameObject());
  // On a fresh board opponents score 601; the player's equal score ranks below all of them.
  FashionLeagueManager* league = League(3);
  league->SetScore(601);
  // A stored rank of 1 makes the coming fourth place a loss of three ranks, which shows that the
  // pass count does not follow from the rank alone.
  league->Store()->SetPlayerRank(1);
  const auto board = league->SetRanks(false);
  // Pinned: the overtake count only sees scores above the player's, so these ties pass unnoticed.
  EXPECT_EQ(league->Store()->GetPlayerPassedCount(), 1);
  ASSERT_EQ(board.size(), 4u);
  EXPECT_EQ(board.back().Info.Id, PlayerInfoManager::PlayerId);
  EXPECT_EQ(board.back().Rank, 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(board[static_cast<size_t>(i)].Info.Id, i) << "ties keep generation order";
  const auto stored = JsonHelper::FromJson<LeaderboardEntry>(VurnPrefAdapter::GetString(Generator::LeaderBoardListPref));
  ASSERT_EQ(stored.size(), 4u) << "the ranked board, player included, is stored";
  EXPECT_EQ(stored.back().Rank, 4);
  // SetScore adds to the score so far: 601 + 500 = 1101, more than the 1000 at which opponents are
  // clamped.
  league->SetScore(500);
  EXPECT_EQ(league->GetPlayerData(league->SetRanks(false)).Rank, 1) << "above maxPoint: first";
}

// Looks the opponent up by id, because ranking moves it around the board while its id stays its
// place in generation order. Gives -1 when the board has no such entry, which no expected score
// equals.
int OpponentZero(const std::vector<LeaderboardEntry>& board) {
  for (const LeaderboardEntry& e : board)
    if (e.Info.Id == 0) return e.Score;
  return -1;
}

// passCounter = whole rank-down periods elapsed + 1 - "PlayerPassedCount"; 0 with rankDownCount 0.
TEST_F(BoardTest, ThePassCounterFollowsRankDownPeriodsAndOvertakes) {
  FashionLeagueManager* league = League(1, 0);
  league->SetScore(800);
  Advance(2500);
  EXPECT_EQ(league->GetRankDownSecs(), 0);
  EXPECT_EQ(OpponentZero(league->SetRanks(false)), 607) << "rankDownCount 0: no boost with the default count 1";
  engine::DestroyImmediate(*league->gameObject());
  // The ranked board is kept in the preferences, so destroying the manager alone would hand it on
  // to the next league.
  VurnPrefAdapter::DeleteAll();

  league = League(1, 4);  // periods of 1000 s
  league->SetScore(800);
  EXPECT_EQ(league->GetRankDownSecs(), 1000);
  EXPECT_EQ(OpponentZero(league->SetRanks(false)), 607) << "no boost before the first period ends";
  Advance(1000);
  EXPECT_EQ(OpponentZero(league->SetRanks(false)), 658) << "P = 1, count 1: passCounter 1";
  Advance(1000);
  EXPECT_EQ(OpponentZero(league->SetRanks(false)), 708) << "P = 2: passCounter 2";
  // Her 800 beats the boosted 708. This call also stores rank 1, the rank against which the next
  // check can notice an overtake.
  EXPECT_EQ(league->InitLeaderboard(), 1);
  EXPECT_EQ(league->Store()->GetPlayerRank(), 1);

  // A stronger opponent is lifted past the player ranked 1: one overtake is spent.
  league->Generator->InitialPointCurves = {"Test/F06"};
  // The opponent's base is now just under 720 + 8, so 727, and passCounter 2 lifts it by two
  // twelfths to 848. The check leaves the rank alone but moves the pass count from 1 to 2, so the
  // next board has passCounter 2 + 1 - 2 = 1 and the opponent falls back to 788, below her 800.
  EXPECT_EQ(league->GetNewRankWithoutUpdate(), 2) << "848 passes 800";
  hw.ExpectLog(engine::LogLevel::Warning, ">> PlayerPassed");
  EXPECT_EQ(league->Store()->GetPlayerPassedCount(), 2) << "the rank check still counts";
  EXPECT_EQ(OpponentZero(league->SetRanks(false)), 788) << "passCounter 1 now";
  EXPECT_EQ(league->InitLeaderboard(), 1) << "the reminder's rebuild resets the count";
  EXPECT_EQ(league->Store()->GetPlayerPassedCount(), 1);
}

// In the last quarter and after the end the stored board is kept; a stored board that does not read is none.
TEST_F(BoardTest, TheCacheRuleAndTheGeneratorsOwnCache) {
  FashionLeagueManager* league = League(2);
  league->SetScore(100);
  auto first = league->SetRanks(false);
  EXPECT_EQ(first[0].Score, 601);
  // Swapping the curve reveals whether a board was generated anew: f = 0.3 gives just under 360 +
  // 2, so 361, where f = 0.5 gave 601.
  league->Generator->InitialPointCurves = {"Test/F03"};
  EXPECT_EQ(league->SetRanks(true)[0].Score, 601) << "with useCache the generator's list comes back";
  EXPECT_EQ(league->SetRanks(false)[0].Score, 361) << "regenerated";
  // Exactly a quarter of the 4000 s remains, so the boundary itself already counts as the last
  // quarter.
  Advance(3000);  // remaining 1000 = onDays / 4
  league->Generator->InitialPointCurves = {"Test/F05"};
  // Her total becomes 100 + 900 = 1000, enough to pass both stored opponents at 361. Had the board
  // been generated again, the curve just set would have put them above 600.
  league->SetScore(900);
  const auto kept = league->SetRanks(false);
  EXPECT_EQ(kept[0].Info.Id, PlayerInfoManager::PlayerId) << "only the player moves";
  EXPECT_EQ(kept[1].Score, 361);
  EXPECT_EQ(kept.size(), 3u) << "the stored player entry is updated, not added again";

  // An unfinished JSON object cannot be parsed, so the stored board counts as absent and is
  // rebuilt even in the last quarter.
  VurnPrefAdapter::SetString(Generator::LeaderBoardListPref, "{");
  const auto regenerated = league->SetRanks(false);
  EXPECT_EQ(regenerated.size(), 3u);
  // Generated again: user 1000 gives k = 10, and two of three rank-down periods have passed: 710.
  EXPECT_EQ(regenerated[1].Score, 710) << "a stored board that does not read is generated again";
}

TEST_F(BoardTest, NamesKeepEmptyPiecesAndComeFromThePackedListWithoutRemote) {
  StoreRemote({{Versioned("league_leaderboard_names"), "Ann,,Bo"}});
  EXPECT_EQ(LeaderboardNameParser::GetNameList(), (std::vector<std::string>{"Ann", "", "Bo"}));
  FashionLeagueManager* league = League(2);
  StoreRemote({{Versioned("league_leaderboard_names"), "Ann,,Bo"}});
  // An integer draw of 1 picks the second name, which is the empty piece. If empty pieces were
  // dropped, the same draw would give "Bo".
  league->Generator->MakeDraws = [](int32_t) { return std::make_unique<ForcedDraws>(1, 0.5); };
  const auto list = league->Generator->GetLeaderboardEntries(0, 0, 0, 2, Data(), false, 0, *league->Store(), true);
  EXPECT_EQ(list[0].Info.Name, "");
  EXPECT_EQ(list[1].Info.Name, "");
  RemoteConfig::GetInstance().Clear();
  const auto& packed = LeaderboardNameParser::GetNameList();
  EXPECT_GE(packed.size(), 300u);
}

// Boards of the real generator, worked out apart from the game for these seeds and curves.
TEST_F(BoardTest, WholeBoardsForKnownSeeds) {
  // Leaves the seeded draws in place. With two curves of each kind and seven names to choose from,
  // the draws decide the names and curves as well as the rolls.
  FashionLeagueManager* league = League(5, 3, false);
  StoreRemote({{Versioned("league_leaderboard_names"), "A,B,C,D,E,F,G"}});
  Generator& g = *league->Generator;
  g.InitialPointCurves = {"Test/F03", "Test/F06"};
  g.PointIncreaseCurves = {"Test/H09", "Test/H125"};
  using Line = std::pair<std::string, int>;
  struct Row {
    int seed, userScore;
    float passCounter;
    std::vector<Line> board;
  };
  // Boards are listed in generation order, not by score, and names may repeat. The first 276 fits
  // 0.3 * 0.9 * 1000 * r + 3 with r about 1.01.
  const Row rows[] = {
      {0, 300, 0, {{"F", 276}, {"A", 536}, {"E", 748}, {"E", 682}, {"A", 262}}},
      {1, 300, 0, {{"C", 287}, {"D", 590}, {"F", 715}, {"E", 389}, {"D", 564}}},
      {3, 700, 1, {{"E", 410}, {"B", 824}, {"C", 308}, {"F", 414}, {"D", 306}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seed);
    std::vector<Line> got;
    for (const LeaderboardEntry& e :
         g.GetLeaderboardEntries(1, row.userScore, row.seed, 5, Data(), false, row.passCounter, *league->Store(), true))
      got.emplace_back(e.Info.Name, e.Score);
    EXPECT_EQ(got, row.board);
  }
}

TEST_F(BoardTest, RunGeneratorsAreSeededFromTheLeaguesSeedOnePerCall) {
  FashionLeagueManager* league = League(1);
  const FashionLeagueData& active = *league->GetActiveFashionLeague();
  const std::string key = active.GetId() + "_seed_offset";
  // Each call adds the stored offset to EnvSeed and then raises the offset by one: two calls use 5
  // and 6 and leave 7.
  VurnPrefAdapter::SetInt(key, 5);
  for (int n : {5, 6}) {
    engine::SubtractiveRandom got = league->GetRandomGeneratorForActiveLeague();
    engine::SubtractiveRandom want(active.EnvSeed + n);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got.Next(), want.Next()) << "seed EnvSeed + " << n;
  }
  EXPECT_EQ(VurnPrefAdapter::GetInt(key), 7);
  // The largest 32-bit value plus an EnvSeed of 10 wraps to INT32_MIN + 9, and the generator must
  // be seeded with exactly that.
  VurnPrefAdapter::SetInt(key, 2147483647);
  league->GetActiveFashionLeague()->EnvSeed = 10;
  engine::SubtractiveRandom wrapped = league->GetRandomGeneratorForActiveLeague();
  EXPECT_EQ(wrapped.Next(), engine::SubtractiveRandom(INT32_MIN + 9).Next()) << "32-bit wrap-around";
}

}  // namespace
}  // namespace pruxa::test
