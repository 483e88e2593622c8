#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/KeyDataStore.h"
#include "game/core/KeyManager.h"
#include "tests/game/chest/ChestFixture.h"

namespace pruxa::test {
namespace {

using Ints = std::vector<int>;

KeyDataStore& NewSchedule() { return *engine::GameObject::Create("KeyDataStore")->AddComponent<KeyDataStore>(); }

TEST_F(ChestTest, BuiltInScheduleCarriesKeysOnOddAndTicketsWhileTheLeagueRuns) {
  KeyDataStore& schedule = NewSchedule();
  EXPECT_EQ(schedule.KeyList.size(), 27u);
  EXPECT_EQ(schedule.KeyList.front(), 9);
  EXPECT_EQ(schedule.KeyList.back(), 61);
  EXPECT_EQ(schedule.TicketList.size(), 36u);
  EXPECT_TRUE(schedule.IsHaveKey(9)) << "level number 10";
  EXPECT_FALSE(schedule.IsHaveKey(10));
  EXPECT_FALSE(schedule.IsHaveTicket(10)) << "the league is off";
  Remote({}, {{"fashion_league_enabled", "true"}});
  EXPECT_TRUE(schedule.IsHaveTicket(10));
  EXPECT_FALSE(schedule.IsHaveTicket(11));
  EXPECT_TRUE(schedule.IsHaveTicket(62));
}

TEST_F(ChestTest, RemoteScheduleIsOneBasedAndFallsBackWithoutAnyNumber) {
  struct Row {
    const char* text;
    Ints keys;
    const char* log;  // null: nothing logged
  };
  const Ints builtIn = KeyDataStore::BuiltInKeys();
  const std::vector<Row> rows = {
      {"", builtIn, nullptr},
      {"5;10", {4, 9}, "Remote Level Order Processed Successfully"},
      {" 3 ;x; 7;", {2, 6}, "Remote Level Order Processed Successfully"},
      {"a;b", builtIn, "Remote Level Order Parsing Failed Using Default"},
      {"5,10", builtIn, "Remote Level Order Parsing Failed Using Default"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("KEY_ENABLED_LEVELS \"") + row.text + "\"");
    Remote({}, {{"key_enabled_levels", row.text}, {"ticket_enabled_levels", "2"}});
    hw.log().Clear();
    KeyDataStore& schedule = NewSchedule();
    schedule.Initialize();
    EXPECT_EQ(schedule.KeyList, row.keys);
    EXPECT_EQ(schedule.TicketList, Ints{1}) << "the ticket list is applied by the same rule";
    if (row.log) {
      const bool warned = std::string(row.log).find("Failed") != std::string::npos;
      // The ticket list logs its own success line.
      EXPECT_EQ(hw.log().Count(warned ? engine::LogLevel::Warning : engine::LogLevel::Info, row.log), warned ? 1 : 2);
    }
  }
}

TEST_F(ChestTest, KeysComeBackOnTheSameLoopedPositions) {
  BuildGameWorld(hw.world());
  hw.Step();
  GameManager& game = *GameManager::Instance;
  const int count = static_cast<int>(game.Levels().Levels.size());
  ASSERT_GT(count, 10);
  for (int lap : {0, 1}) {
    SCOPED_TRACE("lap " + std::to_string(lap));
    game.JumpToLevel(10 + lap * count);
    EXPECT_TRUE(KeyManager::Instance->KeyExists()) << "looped index 9 carries the key";
    game.JumpToLevel(11 + lap * count);
    EXPECT_FALSE(KeyManager::Instance->KeyExists());
  }
}

}  // namespace
}  // namespace pruxa::test
