/*
 * Starts the inventory from many combinations of saved preferences, remote settings and
 * catalogues, and checks what is owned, worn, selected, saved and logged. A typical test writes
 * preferences, applies remote settings, calls Start and then reads the runtime items and models.
 * Calling Start again plays a restart, since preferences and log carry over while the manager is
 * new. For that reason tests with several rows or starts either wipe the preferences or compare
 * event counts with a number taken beforehand.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryRemoteReader.h"
#include "game/economy/ShopLegacyPrefAdapter.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

TEST_F(InventoryTest, FirstStartOwnsOnlyTheDefaultOutfitAndEmmasFirstSkin) {
  InventoryManager& inv = Start();
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
  // The 51 ModelId members less the Empty marker.
  EXPECT_EQ(inv.GetModelList().size(), 50u);
  ASSERT_NE(inv.GetSelectedModel(), nullptr);
  EXPECT_EQ(inv.GetSelectedModel()->GetModelId(), ModelId::Emma);
  // The selection is saved as the model's number, and already at the first start.
  EXPECT_EQ(VurnPrefAdapter::GetInt("selected_model", -1), 10);

  for (ItemId owned : {ItemId::ShopItem_13, ItemId::ShopItem_000, ItemId::EmptyBag, ItemId::EmptyNecklace,
                       ItemId::EmptyBracelet, ItemId::DefaultPet, ItemId::Emma})
    EXPECT_FALSE(Item(owned).IsItemLocked()) << engine::EnumName(owned);
  const auto unlocked = inv.GetItemListWhere([](const ItemSerializable& i) { return !i.IsItemLocked(); });
  // The six default items and Emma's skin. The exact count catches anything else that starts out
  // unlocked.
  EXPECT_EQ(unlocked.size(), 7u);
  EXPECT_GT(Item(ItemId::Emma).GetUnlockedTimestamp(), 0);
  EXPECT_EQ(Item(ItemId::ShopItem_13).GetUnlockedTimestamp(), 0);  // default items are not stamped

  const UserActiveGameState state = inv.GetUserActiveGameState();
  // The order of the slots is part of the check: the skin comes first, and other code here reads
  // entry 0 as the skin.
  const std::vector<ItemInfo> expected = {{ItemType::SKIN, ItemId::Emma},          {ItemType::HEELS, ItemId::ShopItem_13},
                                          {ItemType::BAGS, ItemId::EmptyBag},      {ItemType::NECKLACE, ItemId::EmptyNecklace},
                                          {ItemType::BRACELETS, ItemId::EmptyBracelet}, {ItemType::HATS, ItemId::ShopItem_000},
                                          {ItemType::PET, ItemId::DefaultPet}};
  ASSERT_EQ(state.itemInfoList.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(state.itemInfoList[i].itemType, expected[i].itemType);
    EXPECT_EQ(state.itemInfoList[i].itemId, expected[i].itemId);
  }
  // The default items are unlocked silently, so the one item event belongs to Emma's skin.
  EXPECT_EQ(Events("INVENTORY_UNLOCK_ITEM"), 1);
  EXPECT_EQ(Events("INVENTORY_UNLOCK_MODEL"), 1);
  EXPECT_EQ(Events("SHOP_USE_SESSION_START"), 1);
  // The records are saved under the member names.
  EXPECT_EQ(VurnPrefAdapter::GetString("item_ShopItem_13"), R"({"isLocked":false,"currentAdCount":0,"unlockedTimestamp":0.0})");
  EXPECT_TRUE(VurnPrefAdapter::HasKey("model_Emma"));
  EXPECT_TRUE(VurnPrefAdapter::HasKey("model_outfit_Emma"));
  EXPECT_EQ(InventoryDataStore::GetItemPrefKey(ItemId::ZephrineBracelet), "item_ZephrineBracelet");
  // A number without a member name still gets a usable key, built from the number itself.
  EXPECT_EQ(InventoryDataStore::GetItemPrefKey(static_cast<ItemId>(223)), "item_223");
}

TEST_F(InventoryTest, ARestartReadsBackWhatWasOwnedWornAndReached) {
  Start();
  Item(ItemId::ShopItem_15).Unlock(true, true, true, -1);
  ASSERT_TRUE(Item(ItemId::ShopItem_15).SelectItem(true, true));
  // Ads watched without a purchase: the count has to survive the restart while the item stays
  // locked.
  Item(ItemId::ShopItem_203).SetAdCount(2, true);
  Item(ItemId::Zoey).Unlock(true, true, true, -1);
  ASSERT_TRUE(Item(ItemId::Zoey).SelectItem(true, true));  // selects Zoey, who takes Emma's heels
  // The level is set with its last argument false and the progress with true; both must come back,
  // so the one write at the end carries the two values.
  Model(ModelId::Zoey).SetModelLevel(3, false);
  Model(ModelId::Zoey).SetModelProgress(0.25f, true);
  // Taken before the restart, because the item it is read from goes away with the old manager.
  const double stamp = Item(ItemId::ShopItem_15).GetUnlockedTimestamp();

  InventoryManager& again = Start();
  EXPECT_EQ(again.GetSelectedModel()->GetModelId(), ModelId::Zoey);
  EXPECT_FALSE(Item(ItemId::ShopItem_15).IsItemLocked());
  EXPECT_EQ(Item(ItemId::ShopItem_15).GetUnlockedTimestamp(), stamp);
  EXPECT_EQ(Item(ItemId::ShopItem_203).GetCurrentAdCount(), 2);
  EXPECT_TRUE(Item(ItemId::ShopItem_203).IsItemLocked());
  EXPECT_EQ(Model(ModelId::Zoey).GetModelLevel(), 3);
  EXPECT_FLOAT_EQ(Model(ModelId::Zoey).GetModelProgress(), 0.25f);
  EXPECT_EQ(Model(ModelId::Zoey).GetOutfitSkin(false), ItemId::Zoey);
  EXPECT_EQ(Model(ModelId::Zoey).GetOutfitHeel(), ItemId::ShopItem_15);
  // Outfits are kept per model, so Zoey taking over the heels does not remove them from Emma.
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitHeel(), ItemId::ShopItem_15);
  EXPECT_EQ(Events("INVENTORY_UNLOCK_MODEL"), 2);  // Emma on the first start, Zoey on unlock; none on restart
}

// The member names are the save keys: a renamed or renumbered member orphans the players' records.
TEST(InventoryIdsTest, MemberNamesAndNumbersArePinned) {
  // The counts catch an added or removed member, and the table below goes from number to name, so
  // it fails on a rename as well as on a renumbering. Of the 273 item ids, two are markers that
  // never become items.
  EXPECT_EQ(engine::EnumCount<ItemId>(), 273u);
  EXPECT_EQ(engine::EnumCount<ModelId>(), 51u);
  EXPECT_EQ(engine::EnumCount<RoomId>(), 20u);
  EXPECT_EQ(engine::EnumCount<ItemType>(), 11u);
  EXPECT_EQ(engine::EnumCount<LegacyItemId>(), 97u);
  const std::pair<const char*, int> items[] = {
      {"EMPTY", 100},        {"DefaultSkin", 401},      {"ShopItem_13", 13},          {"ShopItem_000", 312},
      {"MedusaCursed", 1004}, {"LizWitch", 1070},       {"px_3d_mdl_ffi_kadrun", 1066}, {"nolveth_pemrick_shoe", 229},
      {"ZephrineBracelet", 334}, {"HalloweenCat", 515}, {"EmptyHair", 4000},          {"LizWitchHair", 4082}};
  for (const auto& [name, value] : items) EXPECT_EQ(engine::EnumName(static_cast<ItemId>(value)), name);
  EXPECT_EQ(engine::EnumName(ModelId::TanyaQueen), "TanyaQueen");
  EXPECT_FALSE(engine::EnumIsDefined(static_cast<ModelId>(22)));
  // The old and the current enum share numbers but not names: 1004 is MedusaCursed in ItemId and
  // ShopItem_118 here. Carrying over old saves depends on that link.
  EXPECT_EQ(engine::EnumName(static_cast<LegacyItemId>(1004)), "ShopItem_118");
  EXPECT_EQ(InventoryDataStore::GetModelOutfitPrefKey(ModelId::EmmaNifty), "model_outfit_EmmaNifty");
}

// The saved model is a plain int so that a row can hold a number no ModelId has. The exclusions
// are comma-separated model numbers.
struct SelectedCase {
  const char* name;
  int savedModel;
  const char* modelExclusions;
  ModelId expected;
};

// Nova is 12 and Emma is 10. Excluding "12" drops the saved Nova and leaves Emma, while "12,10"
// drops both, so the first model remaining in the catalogue, Medusa, is chosen.
TEST_F(InventoryTest, TheSavedModelFallsBackToEmmaThenToTheFirstModel) {
  const SelectedCase cases[] = {
      {"saved model", static_cast<int>(ModelId::Nova), "", ModelId::Nova},
      {"no such model", 999, "", ModelId::Emma},
      {"saved model excluded", static_cast<int>(ModelId::Nova), "12", ModelId::Emma},
      {"saved model and Emma excluded", static_cast<int>(ModelId::Nova), "12,10", ModelId::Medusa},
  };
  for (const SelectedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the skins unlocked and the selection saved by the previous row would carry
    // over into the next one.
    engine::PlayerPrefs::DeleteAll();
    Remote({{"inventory_model_exclude_list", c.modelExclusions}});
    VurnPrefAdapter::SetInt("selected_model", c.savedModel);
    InventoryManager& inv = Start();
    ASSERT_NE(inv.GetSelectedModel(), nullptr);
    EXPECT_EQ(inv.GetSelectedModel()->GetModelId(), c.expected);
    const UserActiveGameState state = inv.GetUserActiveGameState();
    EXPECT_EQ(state.modelId, c.expected);
    // Whichever model is chosen must be usable at once, so the start also unlocks her default
    // skin, even for a player who never bought it.
    EXPECT_EQ(state.itemInfoList[0].itemId, Model(c.expected).GetModelDefaultSkinItemId());
    EXPECT_FALSE(Item(state.itemInfoList[0].itemId).IsItemLocked());
  }
}

TEST_F(InventoryTest, CorruptedSavesNeverStopTheStart) {
  // Four kinds of damage: text that is not JSON, an array cut short, valid JSON that is not an
  // object, and an object with one field of the wrong kind. They are written before Start because
  // the records are read there.
  VurnPrefAdapter::SetString("item_ShopItem_15", "{not json");
  VurnPrefAdapter::SetString("model_outfit_Emma", "[1,2");
  VurnPrefAdapter::SetString("model_Emma", "\"text\"");
  VurnPrefAdapter::SetString("item_ShopItem_16", R"({"isLocked":true,"currentAdCount":"many"})");
  Start();
  // An item record that does not parse reads as a blank (unlocked) record and is left as it was.
  EXPECT_FALSE(Item(ItemId::ShopItem_15).IsItemLocked());
  EXPECT_EQ(Item(ItemId::ShopItem_15).GetCurrentAdCount(), 0);
  EXPECT_EQ(VurnPrefAdapter::GetString("item_ShopItem_15"), "{not json");
  // Four damaged records give three messages, so not every kind of damage is reported under this
  // tag.
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "[INVENTORY_DATA_STORE] "), 3);
  // A field of the wrong kind keeps its default; an absent record is locked.
  EXPECT_TRUE(Item(ItemId::ShopItem_16).IsItemLocked());
  EXPECT_EQ(Item(ItemId::ShopItem_16).GetCurrentAdCount(), 0);
  EXPECT_TRUE(Item(ItemId::ShopItem_17).IsItemLocked());
  // The model's records fall back to her defaults.
  EXPECT_EQ(Model(ModelId::Emma).GetModelLevel(), 1);
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitSkin(false), ItemId::Emma);
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitHeel(), ItemId::ShopItem_13);
}

TEST_F(InventoryTest, ThePackedCatalogueListsEveryModelWithSkinsAndEveryItemWithAValidPrice) {
  InventoryManager& inv = Start();
  // The packed catalogue must come through without a single bad price or a single error from the
  // reader, which would mean that an entry had been dropped or repriced.
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "Cost Parsing Failed"), 0);
  EXPECT_EQ(hw.log().Count(LogLevel::Error, InventoryRemoteReader::kTag), 0);
  hw.ExpectLog(LogLevel::Info, "Trying Local Remote JSON at RemoteInventory/default_legacy");
  EXPECT_EQ(inv.GetItemList().size(), 271u);  // every ItemId member but the two markers
  for (ModelId id : engine::EnumValues<ModelId>()) {
    if (id == ModelId::Empty) continue;
    ModelSerializable* model = inv.GetModel(id);
    ASSERT_NE(model, nullptr) << engine::EnumName(id);
    ASSERT_FALSE(model->GetSkinList().empty());
    // The link has to hold both ways: the catalogue lists the skin under the model, and the skin's
    // definition names that model as its owner. Item throws if a listed skin has no runtime item.
    for (ItemId skin : model->GetSkinList()) EXPECT_EQ(Item(skin).GetConnectedModel(), id);
  }
}

// A model catalogue for the cleaning rules: Emma and Nova with skins, Chen listing Emma's skin.
TinyInventory Cleaning() {
  // Besides usable entries this holds planted faults: a bad price that must not cost Emma her
  // second skin, heels 15 listed twice, and item 223, which has no member name and is excluded by
  // default.
  TinyInventory tiny;
  tiny.items = TinyInventory::DefaultOutfit();
  tiny.items.push_back({ItemId::Emma, ItemType::SKIN, ModelId::Emma});
  tiny.items.push_back({ItemId::EmmaGinger, ItemType::SKIN, ModelId::Emma, "gem_1x"});
  tiny.items.push_back({ItemId::Nova, ItemType::SKIN, ModelId::Nova});
  tiny.items.push_back({ItemId::Chen, ItemType::SKIN, ModelId::Chen});
  tiny.items.push_back({ItemId::ShopItem_15, ItemType::HEELS, ModelId::Empty, "coins_5"});
  tiny.items.push_back({ItemId::ShopItem_15, ItemType::HEELS, ModelId::Empty, "ad_4"});  // the later one wins
  tiny.items.push_back({static_cast<ItemId>(223), ItemType::HEELS});
  // Emma lists the skin Medusa, which has no item here, and must lose only that one. Chen's single
  // skin belongs to Emma, so dropping it empties her list and removes her too.
  tiny.models = {{ModelId::Emma, {ItemId::Emma, ItemId::EmmaGinger, ItemId::Medusa}},
                 {ModelId::Nova, {ItemId::Nova}},
                 {ModelId::Chen, {ItemId::Emma}}};
  tiny.modelAssets = {ModelId::Emma, ModelId::Nova, ModelId::Chen};
  return tiny;
}

TEST_F(InventoryTest, ARemoteCatalogueIsCleanedWithALoggedMessagePerProblem) {
  TinyInventory tiny = Cleaning();
  // The item is removed before the skin lists are checked. That is why Emma's entry for Medusa is
  // later reported as not defined in the item list although the catalogue contained it.
  tiny.items.push_back({ItemId::Medusa, ItemType::SKIN, ModelId::Medusa});  // a model not in the catalogue
  tiny.items.push_back({ItemId::Lyla, ItemType::SKIN, ModelId::Empty});    // no owner in its definition
  // Definitions are taken at this moment, so an item added below reaches the catalogue only.
  auto data = tiny.Definitions();
  tiny.items.push_back({ItemId::Bob, ItemType::SKIN, ModelId::Bob});  // in the catalogue, no definition
  Remote({{"inventory_json_p1", tiny.Catalogue()}});
  InventoryManager& inv = Start(data.get());

  hw.ExpectLog(LogLevel::Info, "[INVENTORY_REMOTE_READER] Excluded Item 223");
  hw.ExpectLog(LogLevel::Error, "[INVENTORY_REMOTE_READER] Model not exist in remote SKIN:Medusa removed");
  hw.ExpectLog(LogLevel::Error, "[INVENTORY_REMOTE_READER] Model not assigned in local so SKIN:Lyla removed");
  hw.ExpectLog(LogLevel::Error, "[INVENTORY_REMOTE_READER] Skin removed not defined in itemList Medusa");
  hw.ExpectLog(LogLevel::Error, "[INVENTORY_REMOTE_READER] Skin removed, connected to different model Emma:Emma");
  hw.ExpectLog(LogLevel::Error, "[INVENTORY_REMOTE_READER] Model removed with no default skin remained Chen");
  hw.ExpectLog(LogLevel::Error, "Cost Parsing Failed gem_1x");
  // The first entry for heels 15 is overridden but still parsed, so its bad price is logged once
  // while the price in force is the 4 ads of the later entry.
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "Cost Parsing Failed coins_5"), 1);

  EXPECT_EQ(inv.GetItem(ItemId::Bob), nullptr);  // no definition, no runtime item
  // Absence is checked through the manager, since the fixture's Item and Model throw on a missing
  // id.
  EXPECT_EQ(inv.GetItem(ItemId::Medusa), nullptr);
  EXPECT_EQ(inv.GetItem(static_cast<ItemId>(223)), nullptr);
  EXPECT_EQ(inv.GetModel(ModelId::Chen), nullptr);
  EXPECT_EQ(Model(ModelId::Emma).GetSkinList(), (std::vector<ItemId>{ItemId::Emma, ItemId::EmmaGinger}));
  // The unreadable "gem_1x" was replaced by the fallback price of 1000 gems, and the skin stayed
  // in Emma's list.
  EXPECT_EQ(Item(ItemId::EmmaGinger).GetCost().GetGemCost(), 1000);
  EXPECT_EQ(Item(ItemId::ShopItem_15).GetCost().GetAdCost(), 4);
}

// A null list leaves the setting out so that the built-in default applies, whereas a blank one is
// sent and excludes nothing.
struct ExclusionCase {
  const char* name;
  const char* itemList;  // nullptr: the default
  bool keeps223;
  bool keepsNova;
};

TEST_F(InventoryTest, ExclusionListsAndTheirFailures) {
  // In the last row 15 is a valid number, yet heels 15 stay: the whole list must parse before
  // anything is removed. The model exclusions come after the item list in the same step, so the
  // failure also spares Nova.
  const ExclusionCase cases[] = {
      {"default list", nullptr, false, false},
      {"blank list keeps everything", " ", true, false},
      {"a part that is not a number removes nothing and ends the step", "15,223x", true, true},
  };
  TinyInventory tiny = Cleaning();
  auto data = tiny.Definitions();
  for (const ExclusionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Nova's number, 12, is excluded in every row, so she survives only when the step breaks off
    // early.
    Settings remote = {{"inventory_json_p1", tiny.Catalogue()}, {"inventory_model_exclude_list", "12"}};
    if (c.itemList) remote.push_back({"inventory_item_exclude_list", c.itemList});
    Remote(remote);
    // The log is shared by all rows, so only the growth during this start is compared.
    const int failures = hw.log().Count(LogLevel::Error, "RemoteInventoryExcludeCheck Failed");
    InventoryManager& inv = Start(data.get());
    EXPECT_EQ(inv.GetItem(static_cast<ItemId>(223)) != nullptr, c.keeps223);
    EXPECT_NE(inv.GetItem(ItemId::ShopItem_15), nullptr);
    EXPECT_EQ(inv.GetModel(ModelId::Nova) != nullptr, c.keepsNova);
    EXPECT_EQ(hw.log().Count(LogLevel::Error, "RemoteInventoryExcludeCheck Failed") - failures, c.keepsNova ? 1 : 0);
  }
}

TEST_F(InventoryTest, AnUnparsableRemoteCatalogueFallsBackToThePackedOne) {
  Remote({{"inventory_json_p1", "{\"modelList\": [oops"}});
  InventoryManager& inv = Start();
  // Only a lower bound, because the test does not fix how many messages a failed parse produces.
  // What matters is that the packed catalogue is tried next and gives all 50 models.
  EXPECT_GE(hw.log().Errors(), 1);
  hw.ExpectLog(LogLevel::Info, "Trying Local Remote JSON at RemoteInventory/default_legacy");
  EXPECT_EQ(inv.GetModelList().size(), 50u);
}

TEST_F(InventoryTest, NoCatalogueAtAllLeavesAnEmptyInventoryWithoutACrash) {
  TinyInventory tiny = Cleaning();
  auto data = tiny.Definitions();
  const std::string root = engine::Resources::Root();
  // Both sources have to fail: the packed catalogue cannot be found under this root, and the
  // remote "[]" is valid JSON but holds no catalogue.
  engine::Resources::SetRoot("/nonexistent");
  Remote({{"inventory_json_p1", "[]"}});
  InventoryManager& inv = Start(data.get());
  // The root is global state, so it is put back as soon as the start is over; later tests need the
  // packed files.
  engine::Resources::SetRoot(root);
  EXPECT_TRUE(inv.GetItemList().empty());
  EXPECT_EQ(inv.GetSelectedModel(), nullptr);
  hw.ExpectLog(LogLevel::Error, "No item catalogue");
  // The seven slots are still reported without a selected model, so callers can rely on the length
  // of the list.
  EXPECT_EQ(inv.GetUserActiveGameState().itemInfoList.size(), 7u);
  EXPECT_EQ(inv.GetUserItemsParams().IntVals().Size(), 1u);
}

// The old shop's saves of a player who had unlocked heels 15 and worn them, and watched ads for item 203.
void OldShopSaves() {
  // In the old saves 0 means unlocked. An unlocked item 1 is also what marks the player as coming
  // from the old shop.
  VurnPrefAdapter::SetInt("ShopItem_01", 0);
  VurnPrefAdapter::SetInt("ShopItem_15", 0);
  VurnPrefAdapter::SetInt("ShopItem_118", 0);  // the old name of item 1004
  VurnPrefAdapter::SetInt("ad_status_ShopItem_203", 2);
  VurnPrefAdapter::SetString("HEELS", "ShopItem_15");
  // Worn items are stored per slot, some under the slot's name, such as "HEELS", and others under
  // its number, as here for hats.
  VurnPrefAdapter::SetString("8", "305");  // a locked hat stays unworn
  // A value that names no item has to be passed over without disturbing the other slots.
  VurnPrefAdapter::SetString("BODY", "nonsense");
}

TEST_F(InventoryTest, AnOldPlayersShopSavesAreCarriedOverOnce) {
  OldShopSaves();
  Start();
  hw.ExpectLog(LogLevel::Info, "[SHOP_LEGACY_PREF_ADAPTER] Legacy User, transformed");
  EXPECT_FALSE(Item(ItemId::ShopItem_15).IsItemLocked());
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitHeel(), ItemId::ShopItem_15);
  EXPECT_EQ(Item(ItemId::ShopItem_203).GetCurrentAdCount(), 2);
  // The old name ShopItem_118 leads to number 1004, and 1004 leads to MedusaCursed; matching by
  // name would miss it.
  EXPECT_FALSE(Item(ItemId::MedusaCursed).IsItemLocked());
  EXPECT_TRUE(Item(ItemId::ShopItem_305).IsItemLocked());
  // Hat 305 was saved as worn but never as unlocked, so selecting it is refused with an error and
  // the default hat remains.
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitHats(), ItemId::ShopItem_000);
  hw.ExpectLog(LogLevel::Error, ":ShopItem_305] Unlock First");
  // This flag records that the saves have been carried over and keeps the next start from doing it
  // again.
  EXPECT_EQ(VurnPrefAdapter::GetInt("is_new"), 1);
  EXPECT_EQ(Events("INVENTORY_SELECT_ITEM"), 1);

  // Later progress is not overwritten by a second start.
  Item(ItemId::ShopItem_203).SetAdCount(5, true);
  ASSERT_TRUE(Item(ItemId::ShopItem_13).SelectItem(true, false));
  Start();
  // One message in a log that covers both starts.
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "Legacy User, transforming"), 1);
  EXPECT_EQ(Item(ItemId::ShopItem_203).GetCurrentAdCount(), 5);
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitHeel(), ItemId::ShopItem_13);
}

TEST_F(InventoryTest, APlayerWithoutOldItemOneIsNeverMigrated) {
  OldShopSaves();
  // The only difference from the migrated player: item 1 is still locked. The other old saves are
  // then ignored and the flag is not written either.
  VurnPrefAdapter::SetInt("ShopItem_01", 1);
  Start();
  EXPECT_TRUE(Item(ItemId::ShopItem_15).IsItemLocked());
  EXPECT_FALSE(VurnPrefAdapter::HasKey("is_new"));
  // Number 118 has no name in the old enum, so its key is the bare number. It is unrelated to the
  // old name ShopItem_118, which belongs to 1004.
  EXPECT_EQ(ShopLegacyPrefAdapter::GetLegacyKey(static_cast<ItemId>(118)), "118");
  EXPECT_EQ(ShopLegacyPrefAdapter::GetLegacySlotKey(ItemType::BRACELETS), "7");
}

TEST_F(InventoryTest, ConnectedItemsOfAnUnlockedItemAreUnlockedAtEveryStart) {
  Start();
  // Unlocking the item does not reach its connected items within the session; the start that
  // follows does that.
  Item(ItemId::LizWitch).Unlock(true, false, true, -1);
  EXPECT_TRUE(Item(ItemId::WitchHat).IsItemLocked());
  Start();
  EXPECT_FALSE(Item(ItemId::WitchHat).IsItemLocked());
  EXPECT_FALSE(Item(ItemId::LizWitchShoe).IsItemLocked());
  const double stamp = Item(ItemId::WitchHat).GetUnlockedTimestamp();
  const int sent = Events("INVENTORY_UNLOCK_ITEM");
  // Time moves on so that a renewed timestamp would differ; the repeated unlock must keep the
  // first one.
  hw.clock().Advance(60);
  Start();
  EXPECT_EQ(Events("INVENTORY_UNLOCK_ITEM") - sent, 2);  // sent again
  EXPECT_EQ(Item(ItemId::WitchHat).GetUnlockedTimestamp(), stamp);
}

TEST_F(InventoryTest, PicturesAreReleasedOnlyWhenTheRemoteSwitchAllowsIt) {
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "release on" : "release off");
    Remote({{"release_assets", release ? "true" : "false"}});
    InventoryManager& inv = Start();
    // Loaders are created on first request, and each pass starts with new items that have none.
    EXPECT_FALSE(Item(ItemId::ShopItem_15).HasSpriteLoader());
    engine::AsyncOp<engine::Sprite>& loader = Item(ItemId::ShopItem_15).GetSpriteLoader();
    EXPECT_EQ(&Item(ItemId::ShopItem_15).GetSpriteLoader(), &loader);  // created once
    Model(ModelId::Emma).GetSpriteLoader();
    // With release on, the loaders are gone after this call, so the `loader` reference must not be
    // used below.
    inv.ReleaseAllMemory();
    EXPECT_EQ(Item(ItemId::ShopItem_15).HasSpriteLoader(), !release);
    EXPECT_EQ(Model(ModelId::Emma).HasSpriteLoader(), !release);
  }
}

// The three flags in the order in which ModelSerializable::Unlock takes them.
struct ModelUnlockCase {
  bool modelUpdate, sendEvent, timeStamp;
};

// Reached only when the empty id 100 is a model's first skin: the skin's unlock is saved only with `timeStamp`.
TEST_F(InventoryTest, AModelWhoseFirstSkinIsTheEmptyIdUnlocksAsWritten) {
  TinyInventory tiny;
  tiny.items = TinyInventory::DefaultOutfit();
  tiny.items.push_back({ItemId::EMPTY, ItemType::SKIN, ModelId::Emma});
  tiny.items.push_back({ItemId::Nova, ItemType::SKIN, ModelId::Nova});
  tiny.models = {{ModelId::Emma, {ItemId::EMPTY}}, {ModelId::Nova, {ItemId::Nova}}};
  tiny.modelAssets = {ModelId::Emma, ModelId::Nova};
  auto data = tiny.Definitions();
  // One row with all flags set, then each flag on its own, so every effect below can be tied to a
  // single flag.
  const ModelUnlockCase cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
  for (const ModelUnlockCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.modelUpdate << c.sendEvent << c.timeStamp);
    engine::PlayerPrefs::DeleteAll();
    // Nova is selected so that the start does not already unlock Emma, which would leave her
    // Unlock call nothing to show.
    VurnPrefAdapter::SetInt("selected_model", static_cast<int>(ModelId::Nova));
    Remote({{"inventory_json_p1", tiny.Catalogue()}});
    Start(data.get());
    const int models = Events("INVENTORY_UNLOCK_MODEL");
    EXPECT_TRUE(Model(ModelId::Emma).Unlock(c.modelUpdate, c.sendEvent, c.timeStamp));
    EXPECT_FALSE(Item(ItemId::EMPTY).IsItemLocked());
    // One model event goes out in any case, and `sendEvent` adds a second.
    EXPECT_EQ(Events("INVENTORY_UNLOCK_MODEL") - models, c.sendEvent ? 2 : 1);
    EXPECT_EQ(VurnPrefAdapter::HasKey("item_EMPTY"), c.timeStamp);
    EXPECT_FALSE(VurnPrefAdapter::HasKey("model_outfit_Emma"));  // the model update step does not run
  }
}

TEST_F(InventoryTest, AnEmptyCatalogueNameShowsTheMemberName) {
  Start();
  // With no name in the catalogue the enum member name is shown, so renaming a member changes the
  // displayed text as well as the save key.
  EXPECT_EQ(Item(ItemId::ZephrineBracelet).GetItemName(), "ZephrineBracelet");
  EXPECT_EQ(Model(ModelId::Emma).GetModelName(), "Emma");
}

}  // namespace
}  // namespace pruxa::test
