/*
 * Checks how a model rises through its levels: a table from remote configuration, or the packed
 * one, sets the completed levels and gems an upgrade takes and the crowns and items it gives.
 * Start stores the table, then builds the inventory, rooms, crowns and progression manager in that
 * order, because the manager filters the table's items against the inventory as it loads. A test
 * sets the model's state with SetModel, calls the manager and reads the outcome from the model,
 * the gem and crown counts, the log and the analytics queue. Calling Start again plays a restart
 * on the same preferences.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/CrownManager.h"
#include "game/core/GemManager.h"
#include "game/core/ProgressionManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/rooms/RoomManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// These two are offered through progression in the inventory, so their entries in kItems survive
// the load.
constexpr ItemId kProgressionItemA = static_cast<ItemId>(301);
constexpr ItemId kProgressionItemB = static_cast<ItemId>(307);
constexpr ItemId kOtherItem = static_cast<ItemId>(1002);  // sold in the shop, not through progression

// The row of level n describes the upgrade from n to n + 1: needs is the number of completed
// levels that fills the bar, crowns the grant and gems the price. levelCrowns is a separate
// amount, the one GetActualLevelCrownAmount reports.
nlohmann::json Row(int level, int needs, int crowns = 10, int gems = 500, int levelCrowns = 7) {
  return {{"level", level}, {"levelCompleteCount", needs}, {"crownCount", crowns}, {"gemCost", gems},
          {"levelCrownCount", levelCrowns}};
}

// A started inventory, a room service with 5 levels for every model's room, crowns and a progression manager.
class ProgressionTest : public ::testing::Test {
 protected:
  using Settings = std::vector<std::pair<RemoteKey, std::string>>;

  // Keys and values are parallel arrays, so both must be pushed in the same order. A failed ASSERT
  // leaves only this function; the calling Start would carry on.
  static void Remote(const Settings& versioned) {
    nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
    for (const auto& [key, value] : versioned) {
      doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
      doc["data"]["values"].push_back(value);
    }
    ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
  }

  // Rows as a vector: a braced single json element would otherwise be that element itself on some compilers.
  static nlohmann::json Table(const std::vector<nlohmann::json>& rows, nlohmann::json items = nlohmann::json::array()) {
    nlohmann::json levels = nlohmann::json::array();
    for (const nlohmann::json& row : rows) levels.push_back(row);
    return {{"levels", std::move(levels)}, {"itemLevels", std::move(items)}};
  }

  // Only the analytics core is made here; the managers wait for Start, as each test brings its own
  // table. The core outlives a restart, so Sent keeps the records from before it.
  void SetUp() override {
    core = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    hw.Step();
  }
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }

  // A restart: the previous managers are destroyed first.
  ProgressionManager& Start(const nlohmann::json& table, bool simplified = false) {
    // On the first call all four references are empty and nothing is destroyed.
    for (engine::Component* old : {static_cast<engine::Component*>(manager.Get()), static_cast<engine::Component*>(crowns.Get()),
                                   static_cast<engine::Component*>(rooms.Get()), static_cast<engine::Component*>(inventory.Get())})
      if (old) engine::Destroy(*old->gameObject());
    // The old managers must be gone before new ones appear: a second progression manager beside a
    // living one removes itself.
    hw.Step();
    // A null table is stored as an empty string, which makes the manager fall back to the packed
    // table.
    Settings settings = {{RemoteKey::PROGRESSION_LEVELS, table.is_null() ? "" : table.dump()}};
    if (simplified) settings.push_back({RemoteKey::IS_V2_SIMPLIFIED, "true"});
    Remote(settings);
    inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    // The inventory has to be filled before the progression manager loads, since entries for items
    // it does not offer through progression are dropped then.
    inventory->Initialize();
    rooms = engine::GameObject::Create("RoomManager")->AddComponent<RoomManager>();
    crowns = engine::GameObject::Create("CrownManager")->AddComponent<CrownManager>();
    manager = engine::GameObject::Create("ProgressionManager")->AddComponent<ProgressionManager>();
    manager->Initialize();
    EXPECT_EQ(rooms->GetRoomLevelCount(Model().GetRoomId()), 5) << "the packed room configuration";
    return *manager;
  }

  // Fetched on each call, so it follows the inventory made by the latest Start; a reference kept
  // across a restart would refer to the old one.
  ModelSerializable& Model() { return *inventory->GetModel(ModelId::Medusa); }
  // The count and the bar are set independently, so a test must keep them in step itself: 2 of 3
  // levels goes with a bar of 2/3.
  void SetModel(int level, int done, float bar) {
    Model().SetModelLevel(level, false);
    Model().SetCurrentCompletedLevel(done, false);
    Model().SetModelProgress(bar, true);
  }
  // The space after the name keeps a longer event name that begins the same way from being
  // counted.
  int Events(const char* name) { return hw.log().Count(engine::LogLevel::Info, std::string("[EVENT] ") + name + " "); }
  // The analytics records of that type sent so far, in order.
  std::vector<nlohmann::json> Sent(const std::string& type) const {
    std::vector<nlohmann::json> records;
    for (const auto& request : core->Queue()) {
      auto record = nlohmann::json::parse(request.data);
      // A record without a type reads as an empty string and is passed over.
      if (record.value("type", "") == type) records.push_back(record);
    }
    return records;
  }

  engine::test::HeadlessWorld hw;
  engine::Ref<InventoryManager> inventory;
  engine::Ref<RoomManager> rooms;
  engine::Ref<CrownManager> crowns;
  engine::Ref<ProgressionManager> manager;
  QuilmCore* core = nullptr;
};

// Model 1 is Medusa. The level is the one being reached: 301 unlocks on the upgrade from 1 to 2.
// The entry for 1002 at level 4 is dropped at load, which leaves two items.
const nlohmann::json kItems = {{{"modelId", 1},
                                {"itemLevels",
                                 {{{"level", 2}, {"ItemId", 301}}, {{"level", 4}, {"ItemId", 1002}},
                                  {{"level", 5}, {"ItemId", 307}}}}}};

TEST_F(ProgressionTest, QueriesAnswerFromTheTableAndMinusOneWithoutARow) {
  ProgressionManager& p = Start(Table({Row(0, 3, 10, 500), Row(1, 4, 15, 700), Row(2, 5, 20, 900)}, kItems));
  EXPECT_EQ(p.MaxLevel(), 2);
  EXPECT_EQ(p.GetCrownAmount(1), 15);
  EXPECT_EQ(p.GetRequiredLevelCount(2), 5);
  // The total includes the row asked for: 3 + 4 = 7. Past the end it stops at the last row, 3 + 4
  // + 5 = 12, whereas a negative level gives -1.
  EXPECT_EQ(p.GetTotalRequiredLevelCount(1), 7);
  EXPECT_EQ(p.GetTotalRequiredLevelCount(9), 12);
  for (int missing : {-1, 3}) {
    EXPECT_EQ(p.GetCrownAmount(missing), -1);
    EXPECT_EQ(p.GetRequiredLevelCount(missing), -1);
  }
  EXPECT_EQ(p.GetTotalRequiredLevelCount(-1), -1);
  // The row asks 700 gems, but the price stays 0 as long as the free upgrade is unspent.
  EXPECT_EQ(p.GetUpgradeCost(1), 0) << "free until the first upgrade";
  EXPECT_EQ(p.GetItemUnlockLevel(ModelId::Medusa, kProgressionItemB), 5);
  EXPECT_EQ(p.GetItemUnlockLevel(ModelId::Lyla, kProgressionItemB), -1);
  EXPECT_TRUE(p.GetSkinRewardList(ModelId::Lyla).empty());

  // Level 9 has no row: the state reports the maximum with 0 crowns, not the -1 that the single
  // queries return.
  SetModel(9, 0, 0);
  ProgressState beyond = p.GetProgressState(Model());
  EXPECT_TRUE(beyond.isMaxLevel);
  EXPECT_EQ(beyond.roomLevel, 9);
  EXPECT_EQ(beyond.crownAmount, 0);
}

TEST_F(ProgressionTest, AnItemTheInventoryDoesNotSellThroughProgressionIsDroppedAtLoad) {
  Start(Table({Row(0, 1), Row(1, 1), Row(2, 1), Row(3, 1), Row(4, 1), Row(5, 1)}, kItems));
  ASSERT_TRUE(inventory->GetItem(kProgressionItemA)->IsOfferType(OfferType::PROGRESSION));
  ASSERT_FALSE(inventory->GetItem(kOtherItem)->IsOfferType(OfferType::PROGRESSION));
  EXPECT_EQ(manager->GetItemUnlockLevel(ModelId::Medusa, kOtherItem), -1);
  EXPECT_EQ(manager->GetSkinRewardList(ModelId::Medusa).size(), 2u);
  // At level 4 one item level has been passed, so the room stands at 4 - 1 = 3; had 1002 been kept
  // it would be 2. The next upgrade reaches level 5, where 307 waits, hence Skin.
  SetModel(4, 0, 0);
  EXPECT_EQ(manager->GetRoomLevel(Model()), 3) << "only the level-2 item counts";
  EXPECT_EQ(manager->GetProgressState(Model()).upgradeType, ModelUpgradeType::Skin);
}

TEST_F(ProgressionTest, MaximumLevelIsRoomLevelsPlusItemsMinusOne) {
  Start(Table({Row(0, 1)}, kItems));  // 5 room levels, 2 items after filtering
  // 5 room levels + 2 items - 1 = 6. The table has a row for level 0 only, which shows that
  // IsMaxLevel goes by rooms and items and not by the rows.
  for (auto [level, max, nextMax] : {std::tuple{4, false, false}, {5, false, true}, {6, true, true}}) {
    SetModel(level, 0, 0);
    EXPECT_EQ(manager->IsMaxLevel(Model()), max) << level;
    EXPECT_EQ(manager->IsNextLevelMaxLevel(Model()), nextMax) << level;
  }
}

TEST_F(ProgressionTest, FirstUpgradeIsFreeAndTheSecondPaysGemsAndGrantsCrowns) {
  // More than enough for the second price, so a first upgrade that wrongly charged would show in
  // the count.
  VurnPrefAdapter::SetInt(GemManager::GemPrefName, 2000);
  ProgressionManager& p = Start(Table({Row(0, 1, 10, 500), Row(1, 1, 15, 700), Row(2, 1, 20, 900)}));
  SetModel(0, 1, 1.0f);
  ASSERT_TRUE(p.UpgradeLevel(Model()));
  EXPECT_EQ(GemManager::GetGemCount(), 2000);
  EXPECT_EQ(VurnPrefAdapter::GetInt("FirstUpgradeDone"), 1);
  EXPECT_EQ(crowns->GetCrownCount(), 10);
  EXPECT_EQ(p.GetUpgradeCost(1), 700);

  // The first upgrade used up the one completed level, leaving nothing to carry over, so the bar
  // has to be filled again. This one pays 2000 - 700 = 1300 and brings the crowns to 10 + 15 = 25.
  SetModel(1, 1, 1.0f);
  ASSERT_TRUE(p.UpgradeLevel(Model()));
  EXPECT_EQ(GemManager::GetGemCount(), 1300);
  EXPECT_EQ(crowns->GetCrownCount(), 25);
  EXPECT_EQ(Events("MODEL_UPGRADE_INFO"), 2);

  // A new manager remembers that the free upgrade is spent.
  engine::Destroy(*manager->gameObject());
  hw.Step();
  // Only the progression manager is replaced; what it knows of the free upgrade must come from the
  // FirstUpgradeDone preference.
  manager = engine::GameObject::Create("ProgressionManager")->AddComponent<ProgressionManager>();
  manager->Initialize();
  EXPECT_TRUE(manager->IsFirstUpgradeDone());
}

TEST_F(ProgressionTest, UpgradeRefusedWithoutAFullBarOrARow) {
  ProgressionManager& p = Start(Table({Row(0, 3)}));
  SetModel(0, 2, 2.0f / 3.0f);
  EXPECT_FALSE(p.UpgradeLevel(Model()));
  // The bar is full here, so the missing row for level 1 is the only ground for refusal.
  SetModel(1, 9, 1.0f);
  EXPECT_FALSE(p.UpgradeLevel(Model()));
  EXPECT_EQ(Model().GetModelLevel(), 1);
  EXPECT_FALSE(p.IsFirstUpgradeDone()) << "a refused upgrade spends nothing";
}

TEST_F(ProgressionTest, CompletedLevelsCarryOverIntoTheNextBar) {
  ProgressionManager& p = Start(Table({Row(3, 4), Row(4, 6)}));
  // Five levels are done where row 3 needs four: one carries over, and against the six of row 4 it
  // fills 1/6 of the bar.
  SetModel(3, 5, 1.25f);
  ASSERT_TRUE(p.UpgradeLevel(Model()));
  EXPECT_EQ(Model().GetModelLevel(), 4);
  EXPECT_EQ(Model().GetCompletedLevelCount(), 1);
  EXPECT_FLOAT_EQ(Model().GetModelProgress(), 1.0f / 6.0f);

  // Level 5 has no row to measure a bar against, so both the count and the bar end at zero.
  SetModel(4, 6, 1.0f);
  ASSERT_TRUE(p.UpgradeLevel(Model()));
  EXPECT_EQ(Model().GetCompletedLevelCount(), 0) << "no row for level 5";
  EXPECT_EQ(Model().GetModelProgress(), 0.0f);
}

TEST_F(ProgressionTest, UpgradeIntoAnItemLevelUnlocksItAndReportsSkinFromTheOldState) {
  ProgressionManager& p = Start(Table({Row(0, 1), Row(1, 1), Row(2, 1), Row(3, 1), Row(4, 1)}, kItems));
  ItemSerializable& skin = *inventory->GetItem(kProgressionItemA);
  ItemSerializable& other = *inventory->GetItem(kOtherItem);
  ASSERT_TRUE(skin.IsItemLocked());
  // The upgrade from 1 to 2 reaches the item level of 301. The event describes the state before
  // the upgrade, in which that skin was the next reward.
  SetModel(1, 1, 1.0f);
  ASSERT_TRUE(p.UpgradeLevel(Model()));
  EXPECT_FALSE(skin.IsItemLocked());
  const auto first = Sent("model_upgrade_info");
  ASSERT_EQ(first.size(), 1u);
  // Searching the whole record keeps the check independent of the field that holds the value.
  EXPECT_NE(first[0].dump().find("\"Skin\""), std::string::npos) << first[0].dump();
  EXPECT_NE(first[0].dump().find("\"" + engine::EnumName(kProgressionItemA) + "\""), std::string::npos) << first[0].dump();

  // The lock state is compared with itself because it belongs to the inventory; the test only
  // requires that the upgrade leaves it alone.
  const bool otherLocked = other.IsItemLocked();
  // Reaching level 4 would unlock 1002 if its entry had not been dropped, so the event names no
  // item.
  SetModel(3, 1, 1.0f);
  ASSERT_TRUE(p.UpgradeLevel(Model()));
  EXPECT_EQ(other.IsItemLocked(), otherLocked) << "a dropped entry unlocks nothing";
  const auto second = Sent("model_upgrade_info");
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NE(second[1].dump().find("\"EMPTY\""), std::string::npos) << second[1].dump();
}

TEST_F(ProgressionTest, SimplifiedUpgradeNeedsNoBarTakesNoGemsAndGrantsNoCrowns) {
  VurnPrefAdapter::SetInt(GemManager::GemPrefName, 2000);
  // Marks the free upgrade as spent, so that the untouched gems below are due to the simplified
  // mode alone.
  VurnPrefAdapter::SetInt("FirstUpgradeDone", 1);
  ProgressionManager& p = Start(Table({Row(0, 3), Row(1, 3), Row(2, 3)}, kItems), true);
  // No completed level and an empty bar, which the normal mode refuses.
  SetModel(1, 0, 0.0f);
  ASSERT_TRUE(p.UpgradeLevel(Model()));
  EXPECT_EQ(Model().GetModelLevel(), 2);
  EXPECT_EQ(GemManager::GetGemCount(), 2000);
  EXPECT_EQ(crowns->GetCrownCount(), 0);
  EXPECT_FALSE(inventory->GetItem(kProgressionItemA)->IsItemLocked());
  EXPECT_EQ(Events("MODEL_UPGRADE_INFO"), 1);
}

TEST_F(ProgressionTest, ReachingTheMaximumSendsTheMaxEvent) {
  Start(Table({Row(0, 1), Row(1, 1)}));
  SetModel(0, 1, 1.0f);
  ASSERT_TRUE(manager->UpgradeLevel(Model()));
  EXPECT_EQ(Events("MODEL_UPGRADE_MAX"), 0);
  // The upgrade from level 1 reaches 2, past the last row. The event follows the progress state,
  // which is at its maximum without a row, although the five room levels would allow more.
  SetModel(1, 1, 1.0f);
  ASSERT_TRUE(manager->UpgradeLevel(Model()));
  EXPECT_EQ(Events("MODEL_UPGRADE_MAX"), 1) << "no row for level 2: the state is the maximum";
}

TEST_F(ProgressionTest, ProgressFillsTheBarBeyondFullWithoutLevellingUp) {
  Start(Table({Row(0, 4), Row(1, 4)}));
  // A null model passed to OnCharacterProgress means the selected one, so Medusa has to be
  // selected first.
  inventory->SelectModel(Model());
  SetModel(0, 3, 0.75f);
  // 3 + 2 = 5 completed levels against the 4 needed give 1.25; the surplus is kept for the next
  // bar, and only UpgradeLevel raises the level.
  manager->OnCharacterProgress(2, nullptr);
  EXPECT_EQ(Model().GetCompletedLevelCount(), 5);
  EXPECT_FLOAT_EQ(Model().GetModelProgress(), 1.25f);
  EXPECT_EQ(Model().GetModelLevel(), 0);

  SetModel(7, 0, 0.0f);  // past the room's maximum and the table
  manager->OnCharacterProgress(2, &Model());
  EXPECT_EQ(Model().GetCompletedLevelCount(), 0);
}

TEST_F(ProgressionTest, ReachableLevelAndCrownAmountWalkTheRows) {
  Start(Table({Row(0, 3, 10, 0, 1), Row(1, 4, 10, 0, 2), Row(2, 5, 10, 0, 3)}));
  struct Case {
    int level, done, reachable, crowns;
  };
  // Each row's need is taken from the completed levels in turn: 6 covers the 3 of level 0 but
  // leaves 3 of the 4 for level 1, so the walk stops at 1, and 7 reaches 2. Even 50 stops at the
  // last row. The crowns are those of the level reached, except that a start at level 5, which has
  // no row, gives -1.
  for (Case c : {Case{0, 0, 0, 1}, {0, 3, 1, 2}, {0, 6, 1, 2}, {0, 7, 2, 3}, {0, 50, 2, 3}, {2, 0, 2, 3},
                 {5, 0, 2, -1}}) {
    SetModel(c.level, c.done, 0);
    EXPECT_EQ(manager->GetReachableMaxLevel(Model()), c.reachable) << c.level << "/" << c.done;
    EXPECT_EQ(manager->GetActualLevelCrownAmount(Model()), c.crowns) << c.level << "/" << c.done;
  }
}

// Remote tables are untrusted: a broken one must neither stop the start nor corrupt a saved record.
TEST_F(ProgressionTest, FaultyRemoteTablesAreSurvived) {
  // Duplicate level: the first row wins.
  Start(Table({Row(0, 3, 10), Row(0, 9, 99), Row(1, 2)}));
  // The later row of the same level, with 99 crowns, is ignored and an error is logged.
  EXPECT_EQ(manager->GetCrownAmount(0), 10);
  hw.ExpectLog(engine::LogLevel::Error, "level 0 twice");

  // A gap in the levels ends the reachable walk below the gap.
  Start(Table({Row(0, 1), Row(1, 1), Row(3, 1)}));
  // Twenty completed levels would cover all the rows, so only the missing level 2 can stop the
  // walk.
  SetModel(0, 20, 0);
  EXPECT_LE(manager->GetReachableMaxLevel(Model()), 1);

  // A row that needs no levels gives a full bar, never NaN or infinity.
  Start(Table({Row(0, 1), Row(1, 0)}));
  SetModel(0, 1, 1.0f);
  // One level done and one needed leaves 0 to carry into a row that needs 0, where a plain
  // division would give 0/0. The progress call that follows would make it 1/0.
  ASSERT_TRUE(manager->UpgradeLevel(Model()));
  EXPECT_EQ(Model().GetModelProgress(), 1.0f);
  manager->OnCharacterProgress(1, &Model());
  EXPECT_TRUE(std::isfinite(Model().GetModelProgress()));
  EXPECT_EQ(Model().GetModelProgress(), 1.0f);
}

TEST_F(ProgressionTest, PackedTableIsUsedWhenTheRemoteOneIsAbsentEmptyOrUnreadable) {
  // A null is stored as an empty string, the second table has no rows, and the third is stored as
  // a quoted string, which is valid JSON but not a table.
  for (const nlohmann::json& remote : {nlohmann::json(), Table({}), nlohmann::json("{broken")}) {
    Start(remote);
    EXPECT_GE(manager->MaxLevel(), 1) << remote.dump();
    // Level 0 must need at least one completed level, so the fallback has to supply a usable row
    // and not merely any row.
    EXPECT_GT(manager->GetRequiredLevelCount(0), 0) << remote.dump();
  }
}

TEST_F(ProgressionTest, ASecondManagerWarnsAndLeaves) {
  Start(Table({Row(0, 1)}));
  engine::GameObject* holder = engine::GameObject::Create("Second");
  holder->AddComponent<ProgressionManager>();
  hw.Step();
  hw.ExpectLog(engine::LogLevel::Warning, "is already in the scene and previous one has destroyed.");
  // The newcomer removes only its own component: the first manager stays the instance, and the
  // holder object lives on and can still be asked.
  EXPECT_EQ(ProgressionManager::Instance.Get(), manager.Get());
  EXPECT_EQ(holder->GetComponent<ProgressionManager>(), nullptr);
}

}  // namespace
}  // namespace pruxa::test
