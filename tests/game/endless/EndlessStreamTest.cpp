// The endless run's segment stream on the assembled game scene: set-up, recycling, the run's clock, the gate's
// place, the score and the end of a run.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "tests/support/LogRecorder.h"
#include "game/core/MapManager.h"
#include "game/core/VurnGameManager.h"
#include "game/modes/endless/DifficultySetter.h"
#include "game/modes/endless/ScoreCheckPoint.h"
#include "game/modes/endless/SerializedSegment.h"
#include "tests/game/endless/EndlessFixture.h"

namespace pruxa::test {
namespace {

using endless::Difficulty;
using endless::DifficultyManager;

// Reduces each object to its key and type, in order. Positions and other fields are left out, so a
// laid slot can equal the asset it came from.
std::vector<std::pair<int, ObjectType>> Records(const std::vector<ObjectSerializable>& objects) {
  std::vector<std::pair<int, ObjectType>> out;
  for (const ObjectSerializable& o : objects) out.emplace_back(o.Key, o.Type);
  return out;
}
// The same reduction for a laid slot, read from the data its pooled objects carry. Returning the
// same shape as the overload above is what lets the two be compared directly.
std::vector<std::pair<int, ObjectType>> Records(const endless::EndlessSegment& slot) {
  std::vector<std::pair<int, ObjectType>> out;
  for (const endless::PooledObject& o : slot.Objects()) out.emplace_back(o.Data().Key, o.Data().Type);
  return out;
}

TEST_F(EndlessTest, SetUpLaysFiveSlotsFromTheFirstStartSegmentAndMovesTheSeedByFive) {
  Boot();
  // The offset carries on from one run to the next, so the checks below compare it with this
  // starting value and not with fixed numbers.
  const int before = SeedOffset();
  GameManager& game = *GameManager::Instance;
  StartRun();
  ASSERT_TRUE(game.IsEndlessMode());
  endless::EndlessMapManager& map = Map();
  ASSERT_NE(map.MapRoot(), nullptr);
  EXPECT_EQ(MapManager::Instance->CurrentMap(), map.MapRoot()) << "the run's root is the core's current map";
  EXPECT_EQ(map.MapRoot()->gameObject()->Name(), "EndlessMap");
  EXPECT_EQ(MapManager::Instance->CurrentEnvironment(), nullptr) << "no environment of the normal level is kept";
  // One draw for each of the five slots laid at set-up.
  EXPECT_EQ(SeedOffset(), before + 5);
  ASSERT_EQ(map.Slots().size(), 5u);
  const auto* first = engine::Resources::Load<endless::SerializedSegment>("Endless/Segments/Start1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Records(map.Slots()[0]), Records(first->Objects));
  for (size_t i = 0; i < map.Slots().size(); ++i) {
    EXPECT_EQ(map.Slots()[i].Parent()->gameObject()->Name(), "Segment_" + std::to_string(i));
    // Segments are 20 long and laid end to end, so the five slots start at 0, 20, 40, 60 and 80.
    EXPECT_FLOAT_EQ(map.Slots()[i].Parent()->Position().z, 20.0f * static_cast<float>(i));
  }
  // The place for the next segment: the last slot starts at 80 and is 20 long, which gives 100.
  EXPECT_FLOAT_EQ(map.PositionOffset().z, 100);
  EXPECT_EQ(Gates(), 0) << "the gate waits for the Hard step";

  // A second run starts from the first start segment again, five draws further on.
  StartRun();
  EXPECT_EQ(SeedOffset(), before + 10);
  EXPECT_EQ(Records(Map().Slots()[0]), Records(first->Objects));
}

TEST_F(EndlessTest, RecyclesTheFirstSlotOnceSheIsMoreThanTenPastTheSecondOneAFrame) {
  Boot();
  StartRun();
  endless::EndlessMapManager& map = Map();
  // Taken after set-up, so its five draws are not counted and each later draw stands for one
  // recycle.
  const int base = SeedOffset();
  const size_t inUse = PooledInUse();
  struct Row {
    float z;
    int recycles;       // in all, so far
    float frontZ;       // where the first slot now starts
  };
  // The rows run in order on one map, each going on from the slots the row before left. At 30.01
  // she is past 20 + 10, so one recycle makes the slot at 20 the first and the one at 40 the
  // second, which moves the line to 50.
  const Row rows[] = {
      {29.9f, 0, 0}, {30.0f, 0, 0},     // exactly ten past the second slot's start: not yet
      {30.01f, 1, 20}, {50.0f, 1, 20},  // the next line is ten past the new second slot
      {50.5f, 2, 40},
      {900.0f, 3, 60},  // far past many lines: still one a frame
  };
  for (const Row& row : rows) {
    PutCharacterAt(row.z);
    // Exactly one frame a row. Stepping more would let the last row recycle again, since at 900
    // the line is still far behind her after one recycle.
    hw.Step();
    EXPECT_EQ(SeedOffset() - base, row.recycles) << "z " << row.z;
    EXPECT_FLOAT_EQ(map.Slots().front().Parent()->Position().z, row.frontZ) << "z " << row.z;
    EXPECT_EQ(map.Slots().size(), 5u);
    // Five slots 20 apart put the last one 80 past the first. After the first recycle the front is
    // at 20 and the new segment at 100, the offset that set-up left.
    EXPECT_FLOAT_EQ(map.Slots().back().Parent()->Position().z, row.frontZ + 80) << "z " << row.z;
  }
  EXPECT_NE(inUse, 0u);
  // A bound and not an equality, because a newly laid segment may hold a different number of
  // objects from the one it replaces.
  EXPECT_LE(PooledInUse(), inUse + 40) << "freed slots give their objects back";
  EXPECT_EQ(map.MapRoot()->ChildCount(), 5) << "the five slot transforms are reused";
}

TEST_F(EndlessTest, TheGateIsLaidOnceAtTheFirstSegmentLaidAtItsDifficulty) {
  // One run each: the set-up under the given spawn difficulty, then one forced recycle per entry
  // of `steps`. `gates` holds the running total after each of them, and `gateZ` the places of the
  // gates at the end.
  struct Case {
    const char* spawn;                 // remote spawn difficulty; null for the default
    std::vector<Difficulty> steps;     // the difficulty at each recycle
    int gatesAfterSetUp;
    std::vector<int> gates;            // after each recycle
    std::vector<float> gateZ;
  };
  // One scene for all: the spawn difficulty is read at each set-up, and without a remote text (or with one
  // naming nothing) the one before stays.
  const Case cases[] = {
      // On Easy the flag is cleared only after the start: a gate at the start, one more at the first recycle.
      {"EASY", {Difficulty::Easy, Difficulty::Easy, Difficulty::Medium}, 1, {2, 2, 2}, {0, 100}},
      {"hard", {Difficulty::Hard}, 0, {1}, {100}},
      {nullptr, {Difficulty::Medium, Difficulty::Hard, Difficulty::Hard, Difficulty::Insane}, 0, {0, 1, 1, 1}, {120}},
      // No segment is laid while the run is Hard: no gate and no speed-up.
      {nullptr, {Difficulty::Medium, Difficulty::Insane, Difficulty::Insane}, 0, {0, 0, 0}, {}},
      {"nothing", {Difficulty::Hard}, 0, {1}, {100}},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spawn ? c.spawn : "default");
    if (c.spawn)
      StoreRemote({{Versioned("fashion_league_spawn_difficulty"), c.spawn}});
    else
      StoreRemote({});
    // The current difficulty is static and the case before may have left it at Hard or Insane. It
    // has to be back at the start before set-up, since the set-up itself can lay a gate.
    DifficultyManager::ResetDifficulty();
    StartRun();
    EXPECT_EQ(Gates(), c.gatesAfterSetUp);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // The difficulty is set before the recycle because the segment laid in that call decides
      // about the gate. In the third case the Medium recycle lays at 100 without a gate and the
      // first Hard one lays at 120 with it, while the second Hard one adds none.
      DifficultyManager::UpdateDifficulty(c.steps[i]);
      // Called directly, so a recycle happens without walking her over the line.
      Map().LoopLevel();
      EXPECT_EQ(Gates(), c.gates[i]) << "recycle " << i;
    }
    std::vector<float> zs;
    for (auto* gate : Map().MapRoot()->gameObject()->GetComponentsInChildren<endless::EndlessRunCheckpoint>())
      zs.push_back(gate->transform()->Position().z);
    EXPECT_EQ(zs, c.gateZ);
  }
}

TEST_F(EndlessTest, TheScoreIsTheWalkedDistanceTimesTheMultiplierTruncatedAndFrozenAtTheEnd) {
  Boot({{Versioned("endless_run_score_multiplier"), "1.5"}});
  EndlessManager& run = StartRun();
  // She stands at 2 before the start because the score counts from where the run starts, not from
  // zero.
  PutCharacterAt(2);
  run.StartGameMode();
  EXPECT_TRUE(run.IsGameStarted());
  PutCharacterAt(12.9f);
  // From 2 to 12.9 is 10.9 walked, and 10.9 × 1.5 = 16.35. The whole-number score cuts this to 16.
  EXPECT_NEAR(run.GetScore(), 16.35f, 1e-4);
  EXPECT_EQ(run.CalculatedScore(), 16);
  // The reverse of the score: 15 points at 1.5 a unit are 10 units of distance.
  EXPECT_NEAR(run.GetPlayerDistance(15), 10, 1e-5);
  // A second start only logs a warning. The final score of 16 below still counts from the first
  // start at 2.
  run.StartGameMode();
  hw.ExpectLog(engine::LogLevel::Warning, "Timer has already been started!!");
  run.FinishGameMode();
  // Were the score still live, 40 would give 38 × 1.5 = 57.
  PutCharacterAt(40);
  EXPECT_EQ(run.CalculatedScore(), 16) << "frozen at the fail position";
  EXPECT_FALSE(run.IsGameStarted());
  // A normal level's end later finds the run unsubscribed.
  engine::test::LogRecorder log;
  GameManager::OnLevelEnded.Raise();
  // A handler still subscribed would stop the timer a second time and log this warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Timer has already been stopped!!"), 0);
}

TEST_F(EndlessTest, ResetReturnsEverythingAndTheNextNormalLevelBuilds) {
  Boot();
  StartRun();
  // Gets a gate onto the map first, so the reset has one to take away along with the slots.
  DifficultyManager::UpdateDifficulty(Difficulty::Hard);
  Map().LoopLevel();
  ASSERT_EQ(Gates(), 1);
  EndlessManager::Instance->ResetGameMode();
  // A frame for pending destroys to finish before the scene is searched for gates.
  hw.Step();
  EXPECT_FALSE(Map().IsActive());
  EXPECT_EQ(Map().MapRoot(), nullptr);
  EXPECT_TRUE(Map().Slots().empty());
  EXPECT_EQ(PooledInUse(), 0u);
  EXPECT_FALSE(EndlessManager::Instance->IsInitialized());
  EXPECT_EQ(engine::FindObjectsOfType<endless::EndlessRunCheckpoint>().size(), 0u) << "the gate went with the map";

  // The normal level must bring back both things the endless run replaced: a map root of its own
  // and an environment, which is null during a run.
  GameManager::Instance->LoadLevel();
  hw.Step();
  EXPECT_FALSE(GameManager::Instance->IsEndlessMode());
  ASSERT_NE(MapManager::Instance->CurrentMap(), nullptr);
  EXPECT_NE(MapManager::Instance->CurrentMap()->gameObject()->Name(), "EndlessMap");
  EXPECT_NE(MapManager::Instance->CurrentEnvironment(), nullptr);
}

TEST_F(EndlessTest, TheLeagueEnvironmentKeepsPaceWithHerAndHidesForTheGreenScreen) {
  Boot();
  EndlessManager& run = StartRun();
  engine::Transform* env = run.DynamicEnv();
  ASSERT_NE(env, nullptr) << "the active league's environment has its moving part";
  ASSERT_NE(env->Parent(), nullptr);
  EXPECT_TRUE(env->Parent()->gameObject()->ActiveInHierarchy());
  // The environment follows by distance walked, not by her absolute place. It is therefore
  // measured from its own start: she begins at 3 and reaches 53, so it moves 50.
  const float startZ = env->Position().z;
  PutCharacterAt(3);
  run.StartGameMode();
  PutCharacterAt(53);
  hw.Step();
  EXPECT_NEAR(env->Position().z, startZ + 50, 1e-3);
  // Visibility switches the parent object, while the moving part that is measured here is its
  // child.
  run.SetEnvironmentVisibility(false);
  EXPECT_FALSE(env->Parent()->gameObject()->ActiveSelf());
  // Had it gone on following while hidden, it would now stand 77 past its start.
  PutCharacterAt(80);
  hw.Step();
  EXPECT_NEAR(env->Position().z, startZ + 50, 1e-3) << "a hidden environment stays where it was";
  run.SetEnvironmentVisibility(true);
  EXPECT_TRUE(env->Parent()->gameObject()->ActiveSelf());
}

TEST_F(EndlessTest, RivalMarkersStandAheadForTheTopThreeAboveThePlayersLeagueScore) {
  Boot();
  FashionLeagueManager& league = *FashionLeagueManager::Instance;
  league.SetLeaderBoard(false);
  // Names and places of the markers, farthest first. A higher score stands farther ahead, so this
  // order is also the order of rank.
  auto markers = [] {
    std::vector<std::pair<std::string, float>> out;
    for (auto* point : engine::FindObjectsOfType<endless::ScoreCheckPoint>())
      out.emplace_back(point->gameObject()->Name(), point->transform()->Position().z);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second > b.second; });
    return out;
  };
  // Finds an entry by rank. A missing rank gives a default entry, which the check on the fourth
  // rival's score is there to catch.
  auto rival = [&](int rank) {
    for (const LeaderboardEntry& e : league.GetLeaderBoard())
      if (e.Rank == rank) return e;
    return LeaderboardEntry{};
  };
  const LeaderboardEntry first = rival(1), second = rival(2), third = rival(3), fourth = rival(4);
  ASSERT_GT(fourth.Score, 0) << "a rival above the player who gets no marker";
  StartRun();
  const auto three = markers();
  ASSERT_EQ(three.size(), 3u);
  // A marker stands where the player would draw level. This run stores no multiplier of its own
  // and uses 1.25, so a score of 1000 would stand at 800.
  EXPECT_EQ(three[0], std::make_pair(first.Info.Name, first.Score / 1.25f));
  EXPECT_EQ(three[1].first, second.Info.Name);
  EXPECT_EQ(three[2].first, third.Info.Name);
  auto* shown = engine::FindObjectsOfType<endless::ScoreCheckPoint>().front();
  // The search promises no order, so the marker at the front may belong to any of the three
  // rivals.
  EXPECT_TRUE(shown->ScoreList.front()->text() == std::to_string(first.Score) ||
              shown->ScoreList.front()->text() == std::to_string(second.Score) ||
              shown->ScoreList.front()->text() == std::to_string(third.Score));
  EXPECT_EQ(shown->gameObject()->Name(), shown->NameList.front()->text());

  // With the player level with the second, only the first is still ahead; the old markers went with the set-up.
  league.SetScore(second.Score);
  // The board is set again after the score changes, and before the run, because the markers are
  // placed during set-up.
  league.SetLeaderBoard(false);
  StartRun();
  // Lets the markers of the first run finish being destroyed, or the search would still count
  // them.
  hw.Step();
  const auto one = markers();
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].first, first.Info.Name);
  // Places count from the player's league score, so only the remaining lead is turned into
  // distance. The second rival's lead is now zero, which earns no marker.
  EXPECT_NEAR(one[0].second, (first.Score - second.Score) / 1.25f, 1e-3);
}

// The run's clock on its own: a setter on a bare object, the level start raised by hand.
class DifficultyClockTest : public LeagueTest {};

TEST_F(DifficultyClockTest, StepsAtTheThresholdsOnePerFrame) {
  struct Step {
    float at;
    Difficulty expected;
  };
  // Times just before and just after the default thresholds of 40, 60 and 80 seconds, with a last
  // one long after to show that Insane is the end.
  const Step steps[] = {{39.9f, Difficulty::Easy},   {40.05f, Difficulty::Medium}, {59.9f, Difficulty::Medium},
                        {60.05f, Difficulty::Hard},  {79.9f, Difficulty::Hard},    {80.05f, Difficulty::Insane},
                        {200.0f, Difficulty::Insane}};
  hw.world().BeginBuild();
  engine::GameObject::Create("Clock")->AddComponent<endless::DifficultySetter>();
  hw.world().EndBuild();
  DifficultyManager::ResetDifficulty();
  // The clock runs from this event, so `elapsed` below starts from zero here.
  VurnGameManager::OnLevelStart.Raise();
  float elapsed = 0;
  for (const Step& s : steps) {
    // `at` counts from the level start, so only the difference is stepped: from 39.9 to 40.05 is
    // 0.15 seconds.
    hw.StepSeconds(s.at - elapsed);
    elapsed = s.at;
    EXPECT_EQ(DifficultyManager::CurrentDifficulty, s.expected) << "at " << s.at;
  }
  GameManager::OnLevelEnded.Raise();
  DifficultyManager::ResetDifficulty();
  // A hundred seconds is past all three thresholds, so a clock still running would have left Easy.
  hw.StepSeconds(100);
  EXPECT_EQ(DifficultyManager::CurrentDifficulty, Difficulty::Easy) << "the clock stops with the level";

  GameManager::OnLevelEnded.Raise();
  // The difficulty is static and would otherwise carry over into the next test.
  DifficultyManager::ResetDifficulty();
}

TEST_F(DifficultyClockTest, RisesOneStepAFrameWhenThresholdsArePassedTogether) {
  // All three thresholds lie within a single frame of about 0.017 seconds. The difficulty still
  // climbs by one step a frame, so Hard and Insane come on the second and third frames. The text
  // is stored before the clock is created.
  StoreRemote({{Versioned("endless_run_difficulty_thresholds"), "0.001;0.002;0.003"}});
  hw.world().BeginBuild();
  engine::GameObject::Create("Clock")->AddComponent<endless::DifficultySetter>();
  hw.world().EndBuild();
  DifficultyManager::ResetDifficulty();
  VurnGameManager::OnLevelStart.Raise();
  for (Difficulty expected : {Difficulty::Medium, Difficulty::Hard, Difficulty::Insane, Difficulty::Insane}) {
    hw.Step();
    EXPECT_EQ(DifficultyManager::CurrentDifficulty, expected);
  }
  GameManager::OnLevelEnded.Raise();
  DifficultyManager::ResetDifficulty();
}

TEST(DifficultyThresholds, TextsWithoutThreeNumbersFallBackToTheDefaults) {
  struct Row {
    const char* text;
    std::array<float, 3> expected;
    bool warned;
  };
  // Numbers after the third are ignored, and one unreadable number discards the whole text:
  // "10;x;30" gives 40, 60, 80 and not a mix. The first row equals the defaults, so only the
  // absent warning shows that it was read.
  const Row rows[] = {{"40;60;80", {40, 60, 80}, false},  {"5;10.5;20", {5, 10.5f, 20}, false},
                      {"1;2;3;4", {1, 2, 3}, false},      {"40;60", {40, 60, 80}, true},
                      {"a;b;c", {40, 60, 80}, true},      {"", {40, 60, 80}, true},
                      {"10;x;30", {40, 60, 80}, true}};
  for (const Row& row : rows) {
    // A new recorder for each row, so a warning from an earlier row is not counted again.
    engine::test::LogRecorder log;
    EXPECT_EQ(endless::DifficultySetter::ParseThresholds(row.text), row.expected) << row.text;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "using 40;60;80") > 0, row.warned) << row.text;
  }
}

}  // namespace
}  // namespace pruxa::test
