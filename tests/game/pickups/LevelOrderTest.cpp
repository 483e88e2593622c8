/*
 * Checks which levels are played and in what order. An order string, remote or default, is parsed
 * by LevelDataStore::Initialize into a played list built from the shipped one; SetupLevelList
 * later replaces that list from indices. Whenever no valid level comes out, the shipped list is
 * played unchanged. The remote value has to be stored before Initialize, as the completed level
 * count must be before LevelInfoHelper reads it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "game/core/LevelDataStore.h"
#include "game/core/VurnPrefAdapter.h"
#include "tests/game/pickups/PickupFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::LogLevel;

namespace {

// Five shipped levels "L1".."L5" whose own numbers are 101..105, so a remote order's renumbering shows.
std::vector<SerializedLevel> Shipped() {
  std::vector<SerializedLevel> levels;
  for (int i = 1; i <= 5; ++i) {
    SerializedLevel level;
    level.lName = "L" + std::to_string(i);
    level.originalLevelNum = 100 + i;
    levels.push_back(level);
  }
  return levels;
}

struct Played {
  std::vector<std::string> names;
  std::vector<int> numbers;
};
// Flattens the played list into names and numbers, so that a level and its renumbering can be
// compared separately.
Played Read(const LevelDataStore& store) {
  Played p;
  for (const SerializedLevel& l : store.GetLevelList()) {
    p.names.push_back(l.lName);
    p.numbers.push_back(l.originalLevelNum);
  }
  return p;
}

TEST(LevelOrder, RemoteOrders) {
  const std::vector<std::string> shippedNames = {"L1", "L2", "L3", "L4", "L5"};
  const std::vector<int> shippedNumbers = {101, 102, 103, 104, 105};
  // Order entries are 1-based. In "3;1;x;9;2" the x is no number and 9 exceeds the five levels, so
  // both are skipped and 3, 1, 2 remain. Each played level takes its entry as its number, L3
  // becoming 3 instead of 103. Duplicates are kept.
  struct Row {
    const char* order;
    std::vector<std::string> names;
    std::vector<int> numbers;
    const char* log;  // the line that tells which list is played
    LogLevel level;
  } rows[] = {
      {"3;1;x;9;2", {"L3", "L1", "L2"}, {3, 1, 2}, "Remote Level Order Processed Successfully", LogLevel::Info},
      {"", shippedNames, shippedNumbers, "Remote Level Order Parsing Failed Using Default", LogLevel::Warning},
      {"2;2", {"L2", "L2"}, {2, 2}, "Remote Level Order Processed Successfully", LogLevel::Info},
      {"x;;y", shippedNames, shippedNumbers, "Remote Level Order Parsing Failed Using Default", LogLevel::Warning},
      // No valid level: an empty played list would leave nothing to play.
      {"9;10", shippedNames, shippedNumbers, "Remote Level Order Parsing Failed Using Default", LogLevel::Warning},
      {"0;-3;6", shippedNames, shippedNumbers, "Remote Level Order Parsing Failed Using Default", LogLevel::Warning},
      {"5;0;1", {"L5", "L1"}, {5, 1}, "Remote Level Order Processed Successfully", LogLevel::Info},
  };
  for (const Row& row : rows) {
    engine::test::HeadlessWorld hw;
    // Must precede Initialize, which reads the order while building the list.
    StoreRemote({{RemoteKey::LEVEL_ORDER, row.order}});
    auto* store = engine::GameObject::Create("LevelDataStore")->AddComponent<LevelDataStore>();
    store->Initialize(Shipped());
    const Played p = Read(*store);
    EXPECT_EQ(p.names, row.names) << row.order;
    EXPECT_EQ(p.numbers, row.numbers) << row.order;
    EXPECT_TRUE(hw.log().Has(row.level, row.log)) << row.order;
    EXPECT_EQ(hw.log().Errors(), 0) << row.order;
  }
}

TEST(LevelOrder, DefaultOrderAndLaterListsIndexTheShippedList) {
  engine::test::HeadlessWorld hw;
  auto* store = engine::GameObject::Create("LevelDataStore")->AddComponent<LevelDataStore>();
  store->defaultLevelOrder = "4;5";
  store->Initialize(Shipped());
  EXPECT_EQ(Read(*store).names, (std::vector<std::string>{"L4", "L5"})) << "no remote value: the editor default";
  // The difficulty system's lists are 0-based and always name shipped levels, never the played ones.
  store->SetupLevelList(std::vector<int>{0, 4});
  // Index 0 is L1 and index 4 is L5, numbered 1 and 5. Looked up in the played list of two, index
  // 4 would not exist.
  EXPECT_EQ(Read(*store).names, (std::vector<std::string>{"L1", "L5"}));
  EXPECT_EQ(Read(*store).numbers, (std::vector<int>{1, 5}));
  store->SetupLevelList(std::vector<int>{7, -1});
  EXPECT_EQ(Read(*store).names.size(), 5u) << "a segment naming no level keeps the shipped list";
  hw.ExpectLog(LogLevel::Warning, "Remote Level Order Parsing Failed Using Default");
  store->SetupLevelList(std::nullopt);
  // A number of 101 shows that the earlier renumbering worked on copies and left the shipped
  // records alone.
  EXPECT_EQ(Read(*store).numbers.front(), 101) << "the shipped records keep their own numbers";
}

TEST(LevelOrder, CompletedLevelCountIsKeptInItsPreference) {
  engine::test::HeadlessWorld hw;
  // Stored before Initialize, which loads the count. The last check reads the preference itself,
  // so an increase kept only in memory would fail.
  VurnPrefAdapter::SetInt("completed_level_count", 7);
  LevelInfoHelper::Initialize();
  EXPECT_EQ(LevelInfoHelper::GetCompletedLevel(), 7);
  LevelInfoHelper::CompletedLevel();
  EXPECT_EQ(LevelInfoHelper::GetCompletedLevel(), 8);
  EXPECT_EQ(VurnPrefAdapter::GetInt("completed_level_count", 0), 8);
}

}  // namespace
