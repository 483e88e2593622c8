/*
 * Checks which levels carry a key or a ticket, first on a KeyDataStore alone and then through the
 * wallets of a full game world. The lists hold indexes from zero, while remote text and
 * JumpToLevel count levels from one, so level 10 is index 9. A changed remote list takes effect
 * after Initialize, and the wallets' flags are read after a jump to the level in question.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/KeyDataStore.h"
#include "game/core/KeyManager.h"
#include "game/core/MapManager.h"
#include "game/core/TicketManager.h"
#include "game/gameplay/pickups/Key.h"
#include "game/gameplay/pickups/Ticket.h"
#include "tests/game/chest/ChestFixture.h"

namespace pruxa::test {
namespace {

using Ints = std::vector<int>;

// Initialize is left to the caller: the built-in lists are there without it, and remote lists need
// it.
KeyDataStore& NewSchedule() { return *engine::GameObject::Create("KeyDataStore")->AddComponent<KeyDataStore>(); }

TEST_F(ChestTest, BuiltInScheduleCarriesKeysOnOddAndTicketsWhileTheLeagueRuns) {
  KeyDataStore& schedule = NewSchedule();
  // Count and ends fit every second index: 9 + 26 * 2 = 61.
  EXPECT_EQ(schedule.KeyList.size(), 27u);
  EXPECT_EQ(schedule.KeyList.front(), 9);
  EXPECT_EQ(schedule.KeyList.back(), 61);
  EXPECT_EQ(schedule.TicketList.size(), 36u);
  EXPECT_TRUE(schedule.IsHaveKey(9)) << "level number 10";
  EXPECT_FALSE(schedule.IsHaveKey(10));
  EXPECT_FALSE(schedule.IsHaveTicket(10)) << "the league is off";
  // The same schedule answers differently without a new Initialize, so the league switch is read
  // at each question.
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
  // One readable number is enough for a list to count, and bad entries are dropped: " 3 ;x; 7;"
  // gives levels 3 and 7, stored as 2 and 6. A comma does not separate, so "5,10" holds no number
  // and the built-in list stays.
  const std::vector<Row> rows = {
      {"", builtIn, nullptr},
      {"5;10", {4, 9}, "Remote Level Order Processed Successfully"},
      {" 3 ;x; 7;", {2, 6}, "Remote Level Order Processed Successfully"},
      {"a;b", builtIn, "Remote Level Order Parsing Failed Using Default"},
      {"5,10", builtIn, "Remote Level Order Parsing Failed Using Default"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("KEY_ENABLED_LEVELS \"") + row.text + "\"");
    // The ticket list is valid in each row, so a failure can come from the key list alone. Two
    // good lists log two success lines, a bad key list one warning.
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
  // Level 11 is index 10, so at least eleven levels are needed for both positions to exist within
  // one lap.
  ASSERT_GT(count, 10);
  for (int lap : {0, 1}) {
    SCOPED_TRACE("lap " + std::to_string(lap));
    // One lap on, level 10 + count loops back to index 9.
    game.JumpToLevel(10 + lap * count);
    EXPECT_TRUE(KeyManager::Instance->KeyExists()) << "looped index 9 carries the key";
    game.JumpToLevel(11 + lap * count);
    EXPECT_FALSE(KeyManager::Instance->KeyExists());
  }
}

// The wallets' level flags come from the schedule alone: a layout's pickup off the schedule is hidden and
// cannot be collected, and a scheduled level counts as carrying its key or ticket whatever its layout holds.
TEST_F(ChestTest, TheScheduleNotTheLayoutDecidesWhetherALevelCarriesAKeyOrATicket) {
  BuildGameWorld(hw.world());
  hw.Step();
  GameManager& game = *GameManager::Instance;
  // The search includes inactive objects, since a pickup off the schedule is hidden. It looks in
  // the current map, so call it again after each jump.
  auto layoutKey = [] { return MapManager::Instance->CurrentMap()->gameObject()->GetComponentInChildren<Key>(true); };
  auto layoutTicket = [] {
    return MapManager::Instance->CurrentMap()->gameObject()->GetComponentInChildren<Ticket>(true);
  };
  // -1 means not found yet; the search ends once both kinds of layout are known.
  int withPickups = -1, without = -1;
  const int count = static_cast<int>(game.Levels().Levels.size());
  for (int i = 0; i < count && (withPickups < 0 || without < 0); ++i) {
    game.JumpToLevel(i + 1);
    if (layoutKey() && layoutTicket() && withPickups < 0) withPickups = i;
    if (!layoutKey() && !layoutTicket() && without < 0) without = i;
  }
  ASSERT_GE(withPickups, 0) << "some shipped layout holds a key and a ticket";
  ASSERT_GE(without, 0) << "some shipped layout holds neither";

  // Only the level without pickups is scheduled, which sets schedule and layout against each other
  // in both levels.
  const std::string scheduled = std::to_string(without + 1);
  Remote({}, {{"key_enabled_levels", scheduled}, {"ticket_enabled_levels", scheduled}, {"fashion_league_enabled", "true"}});
  // The world's own store was set up when the world was built and has to read the new lists before
  // the next jump.
  engine::FindObjectOfType<KeyDataStore>()->Initialize();

  game.JumpToLevel(withPickups + 1);
  ASSERT_NE(layoutKey(), nullptr);
  EXPECT_FALSE(layoutKey()->IsCollectable()) << "off the schedule";
  EXPECT_FALSE(layoutKey()->KeyObject->ActiveSelf());
  EXPECT_FALSE(layoutTicket()->IsCollectable());
  EXPECT_FALSE(KeyManager::Instance->KeyExists());
  EXPECT_FALSE(TicketManager::Instance->TicketExists());

  game.JumpToLevel(without + 1);
  EXPECT_EQ(layoutKey(), nullptr);
  EXPECT_TRUE(KeyManager::Instance->KeyExists()) << "scheduled, though the layout has no pickup";
  EXPECT_TRUE(TicketManager::Instance->TicketExists());
}

}  // namespace
}  // namespace pruxa::test
