// Dynamic difficulty on the assembled game scene: the measures, the decision and its analytics event, the
// swapped level order, and the configuration switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDataStore.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnGameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/modes/DdaSystemManager.h"
#include "game/modes/dda/DdaFailCount.h"
#include "game/modes/dda/DdaHeelCollectRatio.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::PlayerPrefs;
using Ints = std::vector<int>;

// A configuration switched on, deciding from level `start` with measure `type`.
nlohmann::json Config(int type, int start, const std::vector<std::pair<std::string, float>>& limiters,
                      const std::vector<Ints>& lists, bool on = true) {
  nlohmann::json segments = nlohmann::json::array();
  for (size_t i = 0; i < limiters.size(); ++i)
    segments.push_back({{"id", limiters[i].first}, {"segmentLimiter", limiters[i].second}, {"levelList", lists[i]}});
  return {{"systemEnable", on}, {"startLevel", start}, {"type", type}, {"segmentList", segments}};
}

class Dda : public ::testing::Test {
 protected:
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  // The game at saved index `level` with `config` as the remote configuration (none: the packed one).
  void Launch(int level, const nlohmann::json& config = nullptr) {
    if (!config.is_null()) {
      const nlohmann::json doc = {
          {"data",
           {{"keys", {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::DDA_DATA, true)}}, {"values", {config.dump()}}}}};
      RemoteConfig::GetInstance().Init(doc.dump());
    }
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, level);
    BuildGameWorld(hw.world());
    hw.Step();
  }
  // A standard level ends as the core raises it: level ended, then completed.
  static void Complete() {
    GameManager::OnLevelEnded.Raise();
    VurnGameManager::OnLevelComplete.Raise();
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const SerializedLevel& l : GameManager::Instance->Levels().Levels) out.push_back(l.lName);
    return out;
  }
  static std::string Shipped(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Level_%02d", number);
    return name;
  }

  engine::test::HeadlessWorld hw;
};

// 3 completions of 10 attempts is 0.3, which is not below 0.3: the second segment is chosen. The deciding
// level itself is counted first.
TEST_F(Dda, TheFirstSegmentBelowTheMeasureIsChosenAfterTheDecidingLevelIsCounted) {
  PlayerPrefs::SetInt(DdaFailCount::TotalFailForPlay, 9);
  PlayerPrefs::SetInt(DdaFailCount::CompletedLevel, 2);
  Launch(9, Config(2, 10, {{"A", 0.3f}, {"B", 0.5f}}, {{1, 2, 3}, {3, 2, 1}}));
  AdHarness ads(hw);
  Complete();
  EXPECT_EQ(PlayerPrefs::GetInt(DdaFailCount::TotalFailForPlay), 10);
  EXPECT_EQ(PlayerPrefs::GetInt(DdaFailCount::CompletedLevel), 3);
  EXPECT_EQ(PlayerPrefs::GetString(DdaSystemManager::LiveSegment), "B");
  EXPECT_EQ(Names(), (std::vector<std::string>{Shipped(3), Shipped(2), Shipped(1)}));
  hw.ExpectLog(engine::LogLevel::Info, "DDA system segment id B");
  const std::vector<std::string> events = AdHarness::Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "dda_finished L10 segment=B type=FailCount ~percentage=0.300000"),
            events.end());
  Complete();  // decided once: the measure and the manager stop
  EXPECT_EQ(PlayerPrefs::GetInt(DdaFailCount::TotalFailForPlay), 10);
}

TEST_F(Dda, BeforeTheStartLevelNothingIsDecidedAndAMissMeansNoSegment) {
  Launch(5, Config(2, 10, {{"A", 0.3f}}, {{1, 2}}));
  Complete();
  EXPECT_EQ(PlayerPrefs::GetString(DdaSystemManager::LiveSegment), "");
  EXPECT_EQ(PlayerPrefs::GetInt(DdaFailCount::TotalFailForPlay), 1) << "measured all the same";
  EXPECT_EQ(Names().front(), Shipped(1));
}

// With fewer than two recorded level ends the sum is divided by 1.
TEST_F(Dda, FewerThanTwoPlaysDivideByOne) {
  struct Row {
    int plays;
    float sum;
    float want;
  };
  const Row rows[] = {{0, 0.4f, 0.4f}, {1, 0.7f, 0.7f}, {2, 1.2f, 0.6f}, {4, 2.0f, 0.5f}};
  for (const Row& row : rows) {
    engine::test::HeadlessWorld world;
    PlayerPrefs::SetInt(DdaHeelCollectRatio::TotalHeelLevelPlay, row.plays);
    PlayerPrefs::SetFloat(DdaHeelCollectRatio::TotalHeelPercentage, row.sum);
    DdaHeelCollectRatio heel;
    EXPECT_FLOAT_EQ(heel.GetPercentage(), row.want) << row.plays;
    PlayerPrefs::SetInt(DdaFailCount::TotalFailForPlay, row.plays);
    PlayerPrefs::SetInt(DdaFailCount::CompletedLevel, 1);
    DdaFailCount fails;
    EXPECT_FLOAT_EQ(fails.GetPercentage(), 1.0f / float(row.plays < 2 ? 1 : row.plays));
  }
}

// A player who reaches the start level by skipping a failed level gets the decision at the skip.
TEST_F(Dda, ASkipDecides) {
  Launch(11, Config(2, 10, {{"Skipper", 2.0f}}, {{2, 1}}));
  GameManager::OnLevelEnded.Raise();
  GameManager::OnLevelSkipped.Raise();
  EXPECT_EQ(PlayerPrefs::GetString(DdaSystemManager::LiveSegment), "Skipper");
  EXPECT_EQ(Names(), (std::vector<std::string>{Shipped(2), Shipped(1)}));
}

// Numbers outside the shipped list are dropped and the others keep their order.
TEST_F(Dda, LevelsOutsideTheShippedListAreDropped) {
  Launch(20, Config(2, 10, {{"Some", 2.0f}}, {{4, 0, 999, 2, -3}}));
  Complete();
  EXPECT_EQ(Names(), (std::vector<std::string>{Shipped(4), Shipped(2)}));
}

// A segment that names no shipped level would leave nothing to play: the shipped order stays.
TEST_F(Dda, ASegmentNamingNoShippedLevelKeepsTheShippedOrder) {
  Launch(20, Config(2, 10, {{"None", 2.0f}}, {{0, 500, 900}}));
  const std::vector<std::string> shipped = Names();
  Complete();
  EXPECT_EQ(Names(), shipped);
  hw.ExpectLog(engine::LogLevel::Warning, "Parsing Failed Using Default");
}

// A decided segment comes back at the next launch.
TEST_F(Dda, TheDecisionIsReappliedAtLaunch) {
  PlayerPrefs::SetString(DdaSystemManager::LiveSegment, "Kept");
  Launch(0, Config(1, 10, {{"Other", 0.1f}, {"Kept", 0.5f}}, {{1}, {5, 6, 7}}));
  EXPECT_EQ(Names(), (std::vector<std::string>{Shipped(5), Shipped(6), Shipped(7)}));
}

// Switched off remotely after a decision: the decision is cleared and the normal order returns.
TEST_F(Dda, SwitchedOffTheDecisionIsClearedAndTheNormalOrderReturns) {
  PlayerPrefs::SetString(DdaSystemManager::LiveSegment, "Kept");
  Launch(0, Config(1, 10, {{"Kept", 0.5f}}, {{5, 6, 7}}, false));
  EXPECT_EQ(PlayerPrefs::GetString(DdaSystemManager::LiveSegment, "x"), "");
  EXPECT_EQ(Names().front(), Shipped(1));
  EXPECT_EQ(DdaSystemManager::Instance->Adjuster(), nullptr);
}

// The packed configuration ships switched off; an unreadable remote one falls back to it.
TEST_F(Dda, AnUnreadableRemoteConfigurationFallsBackToThePackedOne) {
  const nlohmann::json doc = {
      {"data", {{"keys", {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::DDA_DATA, true)}}, {"values", {"{not json"}}}}};
  RemoteConfig::GetInstance().Init(doc.dump());
  BuildGameWorld(hw.world());
  hw.Step();
  hw.ExpectLog(engine::LogLevel::Error, "Dda system manager remote initialize Error");
  const DdaData& data = DdaSystemManager::Instance->Data();
  EXPECT_FALSE(data.systemEnable);
  EXPECT_EQ(data.startLevel, 10);
  ASSERT_EQ(data.segmentList.size(), 3u);
  EXPECT_EQ(data.segmentList[1].id, "FailCount_S2");
  EXPECT_EQ(data.segmentList[1].levelList.back(), 105);
}

// A measure type the system does not know is reported and leaves no measure; nothing is decided.
TEST_F(Dda, AnUnknownMeasureTypeIsReportedAndDecidesNothing) {
  Launch(20, Config(7, 10, {{"A", 2.0f}}, {{2, 1}}));
  EXPECT_EQ(DdaSystemManager::Instance->Adjuster(), nullptr);
  Complete();
  EXPECT_EQ(PlayerPrefs::GetString(DdaSystemManager::LiveSegment), "");
  hw.ExpectLog(engine::LogLevel::Error, "Parameter name: type");
}

// A level without heel pickups feeds no ratio: the saved sum stays a number.
TEST_F(Dda, ALevelWithoutHeelPickupsLeavesTheSumFinite) {
  Launch(0, Config(1, 50, {{"A", 0.5f}}, {{1}}));
  GameManager& game = *GameManager::Instance;
  hw.Step();
  for (HeelPart* heel : engine::FindObjectsOfType<HeelPart>()) engine::Destroy(*heel->gameObject());
  hw.Step();
  hw.Tap({540, 700});
  hw.Step();
  ASSERT_TRUE(game.IsPlaying);
  game.CompleteLevel(1);
  hw.Step(5);
  const float sum = PlayerPrefs::GetFloat(DdaHeelCollectRatio::TotalHeelPercentage, -1);
  EXPECT_TRUE(std::isfinite(sum));
  EXPECT_EQ(PlayerPrefs::GetInt(DdaHeelCollectRatio::TotalHeelLevelPlay), 1);
  EXPECT_TRUE(std::isfinite(DdaSystemManager::Instance->Adjuster()->GetPercentage()));
}

}  // namespace
}  // namespace pruxa::test
