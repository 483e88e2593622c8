/*
 * Checks what a model wears after items are selected, and what of that reaches the saved outfit
 * record, the events and the analytics. The fixture builds a tiny catalogue, and Begin starts an
 * InventoryManager over it under one of two accessory rules, then unlocks the items so that
 * selecting them is accepted. The tests read results both from the models in memory and from the
 * "model_outfit_Emma" preference. Tests about older or odd saves write that preference before the
 * manager starts, and some start a second manager to see what was really stored.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSManager.h"
#include "game/economy/InventoryUtility.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

// Two accessories of every slot, unlocked; Emma and Zoey with one skin each.
struct Accessories {
  // The second bag lets a test swap one worn bag for another within the same slot.
  ItemId bag = ItemId::ShopItem_19, bag2 = ItemId::ShopItem_20;
  ItemId hat = ItemId::ShopItem_301, necklace = ItemId::ShopItem_302, bracelet = ItemId::ShopItem_303;
  TinyInventory tiny;
  Accessories() {
    // This assignment replaces the whole list, so it has to stay ahead of the push_back calls.
    tiny.items = TinyInventory::DefaultOutfit();
    tiny.items.push_back({ItemId::Emma, ItemType::SKIN, ModelId::Emma});
    tiny.items.push_back({ItemId::Zoey, ItemType::SKIN, ModelId::Zoey});
    tiny.items.push_back({bag, ItemType::BAGS});
    tiny.items.push_back({bag2, ItemType::BAGS});
    tiny.items.push_back({hat, ItemType::HATS});
    tiny.items.push_back({necklace, ItemType::NECKLACE});
    tiny.items.push_back({bracelet, ItemType::BRACELETS});
    tiny.items.push_back({ItemId::ShopItem_15, ItemType::HEELS});
    tiny.items.push_back({ItemId::DogBlack, ItemType::PET});
    // Each skin is listed under its own model, which is what lets Emma refuse Zoey's skin and lets
    // a skin selection switch models.
    tiny.models = {{ModelId::Emma, {ItemId::Emma}}, {ModelId::Zoey, {ItemId::Zoey}}};
    tiny.modelAssets = {ModelId::Emma, ModelId::Zoey};
  }
};

class OutfitTest : public InventoryTest {
 protected:
  Accessories a;
  // Initialised from a.tiny, so it must stay declared after a. Start gets a raw pointer while the
  // fixture keeps ownership, which lets one test start the manager twice from the same
  // definitions.
  std::unique_ptr<InventoryDataSo> data = a.tiny.Definitions();

  // The remote flag is stored before Start so that the manager comes up under the chosen rule. The
  // unlocking follows because a locked item refuses SelectItem; tests that need locked items call
  // Start themselves.
  InventoryManager& Begin(bool separated) {
    Remote({{"inventory_json_p1", a.tiny.Catalogue()}, {"is_seperated_enable", separated ? "true" : "false"}});
    InventoryManager& inv = Start(data.get());
    inv.ApplyOperationToItems([](ItemSerializable& item) { item.Unlock(true, false, false, -1); });
    return inv;
  }
  // HATS, BAGS, NECKLACE, BRACELETS as worn by Emma.
  std::vector<ItemId> Worn() {
    ModelSerializable& emma = Model(ModelId::Emma);
    // Run compares this vector element by element with Step::worn, so both must keep the same slot
    // order.
    return {emma.GetOutfitHats(), emma.GetOutfitBags(), emma.GetOutfitNecklace(), emma.GetOutfitBraclets()};
  }
  struct Step {
    ItemId wear;
    std::vector<ItemId> worn;  // hat, bag, necklace, bracelet afterwards
    bool written;
  };
  // Wears each step's item and checks what is worn and whether the outfit record changed.
  template <size_t N>
  void Run(const Step (&steps)[N]) {
    // Nothing is reset between steps: each worn list is the outcome of the whole sequence so far,
    // so moving a step changes what the later ones must expect.
    for (const Step& step : steps) {
      SCOPED_TRACE(engine::EnumName(step.wear));
      // SelectItem returns true even for an item that is already worn, so the record's text before
      // and after is what tells a change from a repeat.
      const std::string before = VurnPrefAdapter::GetString("model_outfit_Emma");
      ASSERT_TRUE(Item(step.wear).SelectItem(true, false));
      EXPECT_EQ(Worn(), step.worn);
      EXPECT_EQ(VurnPrefAdapter::GetString("model_outfit_Emma") != before, step.written);
    }
  }
};

TEST_F(OutfitTest, ExclusiveAccessoriesLeaveAtMostOneWorn) {
  Begin(false);
  // An unworn slot reads as that slot's own empty item, not as a missing value.
  const ItemId H = ItemId::ShopItem_000, B = ItemId::EmptyBag, N = ItemId::EmptyNecklace, R = ItemId::EmptyBracelet;
  // With the flag off a new accessory displaces the one worn in another slot. The empty items
  // differ: ShopItem_000 takes off the bracelet although the hat slot was already empty, while
  // EmptyNecklace leaves the bag on when no necklace is worn.
  const Step steps[] = {
      {a.bag, {H, a.bag, N, R}, true},
      {a.necklace, {H, B, a.necklace, R}, true},
      {a.hat, {a.hat, B, N, R}, true},
      {a.bracelet, {H, B, N, a.bracelet}, true},
      {ItemId::ShopItem_000, {H, B, N, R}, true},  // the empty hat clears everything
      {ItemId::ShopItem_000, {H, B, N, R}, false},  // already empty: nothing written
      {a.bag, {H, a.bag, N, R}, true},
      {ItemId::EmptyNecklace, {H, a.bag, N, R}, false},  // that slot is already empty: nothing changes
      {a.necklace, {H, B, a.necklace, R}, true},
      {ItemId::EmptyNecklace, {H, B, N, R}, true},
  };
  Run(steps);
}

TEST_F(OutfitTest, SeparatedAccessoriesChangeAlone) {
  Begin(true);
  const ItemId H = ItemId::ShopItem_000, N = ItemId::EmptyNecklace, R = ItemId::EmptyBracelet;
  // With the flag on the first four steps fill four slots side by side, and the empty hat then
  // clears the hat slot alone. bag2 replaces bag because they share a slot.
  const Step steps[] = {
      {a.bag, {H, a.bag, N, R}, true},
      {a.necklace, {H, a.bag, a.necklace, R}, true},
      {a.hat, {a.hat, a.bag, a.necklace, R}, true},
      {a.bracelet, {a.hat, a.bag, a.necklace, a.bracelet}, true},
      {ItemId::ShopItem_000, {H, a.bag, a.necklace, a.bracelet}, true},
      {a.bag2, {H, a.bag2, a.necklace, a.bracelet}, true},
      {a.bag2, {H, a.bag2, a.necklace, a.bracelet}, false},
  };
  Run(steps);
}

TEST_F(OutfitTest, ChangeEventsReachTheDisplacedItems) {
  Begin(false);
  // Worn before the listeners are attached, so the counters see the hat's selection alone.
  ASSERT_TRUE(Item(a.bag).SelectItem(true, false));
  int bagChanges = 0, hatChanges = 0;
  Item(a.bag).AddListener([&](ItemSerializable&) { ++bagChanges; });
  Item(a.hat).AddListener([&](ItemSerializable&) { ++hatChanges; });
  ASSERT_TRUE(Item(a.hat).SelectItem(true, false));
  EXPECT_EQ(bagChanges, 1);  // reset by the hat
  EXPECT_EQ(hatChanges, 1);  // its own update
}

TEST_F(OutfitTest, LockedItemsAndOtherModelsSkinsAreRefused) {
  // Begin would unlock the bag, so this test starts the manager directly.
  Remote({{"inventory_json_p1", a.tiny.Catalogue()}});
  Start(data.get());
  EXPECT_FALSE(Item(a.bag).SelectItem(true, true));
  hw.ExpectLog(LogLevel::Error, "[ITEM_S] [BAGS:ShopItem_19] Unlock First");
  EXPECT_FALSE(Model(ModelId::Emma).SetOutfit(ItemType::SKIN, ItemId::Zoey, true));
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitSkin(false), ItemId::Emma);
}

TEST_F(OutfitTest, AModelSwitchCarriesHeelsAccessoriesAndPetButNotTheSkin) {
  Begin(false);
  ASSERT_TRUE(Item(ItemId::ShopItem_15).SelectItem(true, false));
  ASSERT_TRUE(Item(a.hat).SelectItem(true, false));
  ASSERT_TRUE(Item(ItemId::DogBlack).SelectItem(true, false));
  // The three selections above may have raised these events already, so the checks below use
  // differences from these counts.
  const int selectModel = Events("INVENTORY_SELECT_MODEL"), selectItem = Events("INVENTORY_SELECT_ITEM");
  int emmaChanged = 0;
  Model(ModelId::Emma).AddListener([&](ModelSerializable&) { ++emmaChanged; });

  // Selecting a skin that belongs to another model also makes that model the selected one.
  ASSERT_TRUE(Item(ItemId::Zoey).SelectItem(true, true));
  ModelSerializable& zoey = Model(ModelId::Zoey);
  EXPECT_EQ(inventory().GetSelectedModel(), &zoey);
  EXPECT_EQ(zoey.GetOutfitSkin(false), ItemId::Zoey);
  EXPECT_EQ(zoey.GetOutfitHeel(), ItemId::ShopItem_15);
  EXPECT_EQ(zoey.GetOutfitHats(), a.hat);
  EXPECT_EQ(zoey.GetOutfitPet(), ItemId::DogBlack);
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitSkin(false), ItemId::Emma);
  EXPECT_EQ(emmaChanged, 1);
  EXPECT_EQ(Events("INVENTORY_SELECT_MODEL") - selectModel, 1);
  EXPECT_EQ(Events("INVENTORY_SELECT_ITEM") - selectItem, 1);
  // The model event goes out before the item event.
  const std::string log = hw.log().Dump();
  // rfind takes the last entry of each event, so those from the earlier selections do not disturb
  // the order check.
  EXPECT_LT(log.rfind("[EVENT] INVENTORY_SELECT_MODEL"), log.rfind("[EVENT] INVENTORY_SELECT_ITEM"));
  EXPECT_EQ(VurnPrefAdapter::GetInt("selected_model"), static_cast<int>(ModelId::Zoey));
  EXPECT_TRUE(InventoryUtility::IsPetSelected());
}

// The lookup may rewrite the record it reads, so a case holds both the returned answer and the
// full list left behind, in order.
struct JewelCase {
  const char* name;
  ItemId oldJewel;
  ItemType asked;
  ItemInfo answer;
  std::vector<ItemInfo> after;
};

TEST_F(OutfitTest, AnOldSingleJewelEntryBecomesItsItemsOwnSlot) {
  Begin(true);
  // An accessory lookup moves the JEWELS entry to its item's slot, then appends a default if the
  // asked slot is still missing: a necklace asked as BAGS leaves NECKLACE plus BAGS with EmptyBag.
  // An id without a runtime item is dropped, and a lookup for HEELS leaves the JEWELS entry as it
  // was.
  const JewelCase cases[] = {
      {"necklace asked as necklace", a.necklace, ItemType::NECKLACE, {ItemType::NECKLACE, a.necklace},
       {{ItemType::NECKLACE, a.necklace}}},
      {"necklace asked as bag", a.necklace, ItemType::BAGS, {ItemType::BAGS, ItemId::EmptyBag},
       {{ItemType::NECKLACE, a.necklace}, {ItemType::BAGS, ItemId::EmptyBag}}},
      {"no runtime item", ItemId::ShopItem_321, ItemType::HATS, {ItemType::HATS, ItemId::ShopItem_000},
       {{ItemType::HATS, ItemId::ShopItem_000}}},
      {"heels are no accessory", a.necklace, ItemType::HEELS, {ItemType::HEELS, ItemId::ShopItem_13},
       {{ItemType::JEWELS, a.necklace}, {ItemType::HEELS, ItemId::ShopItem_13}}},
  };
  for (const JewelCase& c : cases) {
    SCOPED_TRACE(c.name);
    ModelOutfitPref outfit;
    outfit.itemInfoList = {{ItemType::JEWELS, c.oldJewel}};
    const ItemInfo answer = outfit.GetItemTypeInfo(c.asked, inventory());
    EXPECT_EQ(answer.itemType, c.answer.itemType);
    EXPECT_EQ(answer.itemId, c.answer.itemId);
    ASSERT_EQ(outfit.itemInfoList.size(), c.after.size());
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(outfit.itemInfoList[i].itemType, c.after[i].itemType);
      EXPECT_EQ(outfit.itemInfoList[i].itemId, c.after[i].itemId);
    }
  }
}

class OldJewelTest : public OutfitTest {
 protected:
  // Stores an older record that holds the necklace, wears a bag over it and starts again. The
  // second Start makes the callers' checks read what was saved, not what the first manager had in
  // memory.
  void WearBag(bool separated) {
    VurnPrefAdapter::SetString("model_outfit_Emma", R"({"itemInfoList":[{"itemType":0,"itemId":1},{"itemType":3,"itemId":)" +
                                                        std::to_string(static_cast<int>(a.necklace)) + "}]}");
    Begin(separated);
    ASSERT_TRUE(Item(a.bag).SelectItem(true, false));
    Start(data.get());
    EXPECT_EQ(Model(ModelId::Emma).GetOutfitBags(), a.bag);
  }
};

TEST_F(OldJewelTest, SeparatedABagWornOverAnOldNecklaceEntryKeepsTheNecklace) {
  WearBag(true);
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitNecklace(), a.necklace);
}

TEST_F(OldJewelTest, ExclusiveABagWornOverAnOldNecklaceEntryTakesItsPlace) {
  WearBag(false);
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitNecklace(), ItemId::EmptyNecklace);
}

TEST_F(OutfitTest, AChoiceInASlotMissingFromTheSaveIsKept) {
  VurnPrefAdapter::SetString("model_outfit_Emma", R"({"itemInfoList":[{"itemType":0,"itemId":1}]})");
  Begin(true);
  // The pet slot has no entry, so it reads as the default; the selection below must add an entry,
  // or the second Start would lose the choice.
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitPet(), ItemId::DefaultPet);
  ASSERT_TRUE(Item(ItemId::DogBlack).SelectItem(true, false));
  Start(data.get());
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitPet(), ItemId::DogBlack);
}

TEST_F(OutfitTest, WornIdsWithoutARuntimeItemReadAsTheSlotDefaults) {
  VurnPrefAdapter::SetString(
      "model_outfit_Emma",
      R"({"itemInfoList":[{"itemType":0,"itemId":1019},{"itemType":1,"itemId":999},{"itemType":8,"itemId":305},{"itemType":5,"itemId":777}]})");
  Remote({{"inventory_json_p1", a.tiny.Catalogue()}});
  InventoryManager& inv = Start(data.get());
  // The checks read the snapshot by position: 0 is the skin, 1 the heels, 5 the hat and 6 the pet.
  const UserActiveGameState state = inv.GetUserActiveGameState();
  EXPECT_EQ(state.itemInfoList[0].itemId, ItemId::Emma);
  EXPECT_EQ(state.itemInfoList[1].itemId, ItemId::ShopItem_13);
  EXPECT_EQ(state.itemInfoList[5].itemId, ItemId::ShopItem_000);
  EXPECT_EQ(state.itemInfoList[6].itemId, ItemId::DefaultPet);
  EXPECT_FALSE(Item(ItemId::Emma).IsItemLocked());
  // The replacement skin is also written back: the record now holds id 1 where it held 1019.
  EXPECT_NE(VurnPrefAdapter::GetString("model_outfit_Emma").find(R"({"itemType":0,"itemId":1})"), std::string::npos);
}

TEST_F(OutfitTest, OutfitAnalyticsGoOutOnlyForAChangedOutfit) {
  InventoryManager& inv = Begin(true);
  EXPECT_EQ(Events("SHOP_USE_SESSION_START"), 1);
  // The outfit has not changed since the start, so nothing goes out. A successful send makes the
  // current outfit the new reference, which is why the second of the two calls below returns
  // false.
  EXPECT_FALSE(inv.CheckAndSendAnalytics(EventName::SHOP_USE));
  ASSERT_TRUE(Item(a.bag).SelectItem(true, false));
  EXPECT_TRUE(inv.CheckAndSendAnalytics(EventName::SHOP_USE));
  EXPECT_FALSE(inv.CheckAndSendAnalytics(EventName::SHOP_USE));
  EXPECT_EQ(Events("SHOP_USE"), 1);
  const Params params = inv.GetUserItemsParams();
  EXPECT_EQ(*params.StringVals().Find("SKIN"), "Emma");
  EXPECT_EQ(*params.StringVals().Find("HATS"), "ShopItem_000");
  EXPECT_EQ(params.CustomData(), "BAGS_ShopItem_19 / NECKLACE_EmptyNecklace");
}

TEST_F(OutfitTest, TheHalloweenSnapshotLeavesTheSavedOutfitAlone) {
  InventoryManager& inv = Begin(true);
  ASSERT_TRUE(Item(ItemId::DogBlack).SelectItem(true, false));
  const std::string saved = VurnPrefAdapter::GetString("model_outfit_Emma");
  DSManager::GetInstance().type = DSType::Halloween;
  // The sale's model and skin go into this snapshot; the pet stays, and the saved record must not
  // follow.
  UserActiveGameState state = inv.GetUserActiveGameState();
  InventoryUtility::TryUpdateToDirectSalesState(state);
  EXPECT_EQ(state.modelId, ModelId::Liz);
  EXPECT_EQ(InventoryUtility::GetItemTypeState(state, ItemType::SKIN)->itemId, ItemId::LizWitch);
  EXPECT_EQ(InventoryUtility::GetItemTypeState(state, ItemType::PET)->itemId, ItemId::DogBlack);
  EXPECT_EQ(VurnPrefAdapter::GetString("model_outfit_Emma"), saved);
  // DSManager is a shared singleton, so the type is put back for the tests that run later.
  DSManager::GetInstance().type = DSType::None;
}

}  // namespace
}  // namespace pruxa::test
