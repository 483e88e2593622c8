/*
 * Checks how a price string becomes a cost, what a purchase does to gems, ad counts and callbacks,
 * and how sorting and event parameters use the result. The first tests drive a Cost directly,
 * bound to plain counters, while the later ones start an InventoryManager through the fixture and
 * buy or sort its items. The gem balance lives in the preferences, so a test sets it by writing
 * there and can read it again after a restart. Remote settings and definitions have to be in place
 * before the manager starts, because the catalogue is read during its initialization.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GemManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/Cost.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/SortUtility.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

// One row per raw string. In `ads`, as in `gems`, -1 stands for asking the wrong kind of price;
// `stored` differs from `raw` only where parsing fails.
struct PriceCase {
  const char* raw;
  CostType type;
  int gems;  // -1: a mismatch
  int ads;
  bool parseError;
  const char* stored;
};

// A double underscore outranks the prefix: "ad_2__7" is not an AD price of 2 but OTHERWITHAD with
// 7 ads. A missing amount reads as 0, and blanks around a number are accepted but kept in the
// stored text. A string that cannot be parsed is replaced as a whole by "gem_1000", so a broken
// entry still has a usable price and is never free.
TEST(CostTest, PriceStrings) {
  const PriceCase cases[] = {
      {"gem_250", CostType::GEM, 250, -1, false, "gem_250"},
      {"ad_3", CostType::AD, -1, 3, false, "ad_3"},
      {"iap_pack1", CostType::OTHER, -1, -1, false, "iap_pack1"},
      {"iap_X__5", CostType::OTHERWITHAD, -1, 5, false, "iap_X__5"},
      {"ad_2__7", CostType::OTHERWITHAD, -1, 7, false, "ad_2__7"},
      {"gem", CostType::GEM, 0, -1, false, "gem"},
      {"ad_ 4 ", CostType::AD, -1, 4, false, "ad_ 4 "},
      {"coins_5", CostType::GEM, 1000, -1, true, "gem_1000"},
      {"gem_1x", CostType::GEM, 1000, -1, true, "gem_1000"},
      {"iap_X__", CostType::GEM, 1000, -1, true, "gem_1000"},
      {"", CostType::GEM, 1000, -1, true, "gem_1000"},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.raw);
    // Several rows are GEM prices that each expect exactly one mismatch message, so the log has to
    // start afresh for every row.
    engine::test::HeadlessWorld hw;
    Cost cost(c.raw);
    EXPECT_EQ(cost.GetCostType(), c.type);
    EXPECT_EQ(cost.cost, c.stored);
    EXPECT_EQ(hw.log().Count(LogLevel::Error, std::string("Cost Parsing Failed ") + c.raw), c.parseError ? 1 : 0);
    EXPECT_EQ(cost.GetGemCost(), c.gems);
    EXPECT_EQ(cost.GetAdCost(), c.ads);
    // Asking for the wrong kind of amount returns -1 and logs an error naming the actual type.
    // "gem_250" gives one such error, from GetAdCost, and "iap_pack1" gives two. The count is
    // right only after both getters have run once.
    const int mismatches = (c.gems == -1) + (c.ads == -1);
    EXPECT_EQ(hw.log().Count(LogLevel::Error, "CostType Mismatch " + engine::EnumName(c.type)), mismatches);
  }
}

// A price bound to counters in place of an item.
struct Bound {
  Cost cost;
  int ads = 0, unlocks = 0, selects = 0;
  // The callbacks capture `this`, so a Bound must stay where it was built. The last three have the
  // same shape (count an ad, unlock, select), so swapping them would still compile and only the
  // counters would show it.
  explicit Bound(const char* raw) : cost(raw) {
    cost.Initialize([this] { return ads; }, [this](int n) { ads = n; }, [this] { ++ads; }, [this] { ++unlocks; },
                    [this] { ++selects; });
  }
};

TEST(CostTest, BuyingWithGemsAndWithWatchedAds) {
  engine::test::HeadlessWorld hw;
  Bound gem("gem_250");
  // One gem short of the price: the refusal must leave both the balance and the unlock counter as
  // they were.
  VurnPrefAdapter::SetInt(GemManager::GemPrefName, 249);
  EXPECT_EQ(gem.cost.TryBuy(false, false), CostState::NO_ENOUGH_GEM);
  EXPECT_EQ(GemManager::GetGemCount(), 249);
  EXPECT_EQ(gem.unlocks, 0);
  // The exact price is enough, and the whole 250 is taken.
  VurnPrefAdapter::SetInt(GemManager::GemPrefName, 250);
  EXPECT_EQ(gem.cost.TryBuy(true, false), CostState::COMPLETED);
  EXPECT_EQ(GemManager::GetGemCount(), 0);
  EXPECT_EQ(gem.selects, 1);
  // A gem price refuses to count ads: the call logs a mismatch and never reaches the counter
  // callback.
  gem.cost.IncrementAddCount();
  hw.ExpectLog(LogLevel::Error, "CostType Mismatch GEM");
  EXPECT_EQ(gem.ads, 0);

  // Two of three ads are refused and the third completes the purchase, so the comparison is "at
  // least the price".
  Bound ad("ad_3");
  ad.cost.IncrementAddCount();
  ad.cost.IncrementAddCount();
  EXPECT_EQ(ad.cost.TryBuy(true, false), CostState::NO_ENOUGH_ADD_COUNT);
  ad.cost.IncrementAddCount();
  EXPECT_EQ(ad.cost.TryBuy(true, false), CostState::COMPLETED);
  EXPECT_EQ(ad.ads, 3);  // watched ads are not consumed
  EXPECT_EQ(ad.selects, 1);

  // A price that is neither gems nor ads cannot be bought here under either pair of flags.
  Bound iap("iap_pack");
  EXPECT_EQ(iap.cost.TryBuy(true, true), CostState::NO_SUPPORT);
  EXPECT_EQ(iap.cost.TryBuy(false, false), CostState::NO_SUPPORT);

  // Five watched ads meet the price of "iap_X__5", yet the purchase goes through only when the
  // second argument is true; that argument opens the ad route for this type.
  Bound alternative("iap_X__5");
  alternative.cost.SetAdCount(5);
  EXPECT_EQ(alternative.cost.TryBuy(true, false), CostState::NO_SUPPORT);
  EXPECT_EQ(alternative.cost.TryBuy(true, true), CostState::COMPLETED);
  EXPECT_EQ(alternative.selects, 1);
}

TEST(SortTest, InsertionSortIsStableAndStrategiesAreShared) {
  engine::test::HeadlessWorld hw;
  std::vector<std::pair<int, char>> list = {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}};
  SortUtility::InsertionSort<std::pair<int, char>>(
      &list, [](const auto& a, const auto& b) { return SortUtility::CompareTo(a.first, b.first); });
  // 'a' and 'c' share the key 3 and keep their input order, which shows that equal elements are
  // not swapped.
  const std::vector<std::pair<int, char>> sorted = {{1, 'b'}, {2, 'd'}, {3, 'a'}, {3, 'c'}};
  EXPECT_EQ(list, sorted);
  EXPECT_THROW(SortUtility::InsertionSort<int>(nullptr, [](const int&, const int&) { return 0; }), std::invalid_argument);
  // The list is empty, so the missing comparison is rejected up front and not when it would first
  // be called.
  std::vector<int> ints;
  EXPECT_THROW(SortUtility::InsertionSort<int>(&ints, nullptr), std::invalid_argument);

  // Get returns the same object for the same type and also makes that type the active one.
  // Fetching NULL_SORT is therefore enough to make P1 inactive, without any separate switch.
  SortUtility& p1 = SortUtility::Get(SortUtilityType::P1);
  EXPECT_EQ(&SortUtility::Get(SortUtilityType::P1), &p1);
  EXPECT_TRUE(SortUtility::IsActiveType(SortUtilityType::P1));
  SortUtility::Get(SortUtilityType::NULL_SORT);
  EXPECT_FALSE(SortUtility::IsActiveType(SortUtilityType::P1));
  EXPECT_NE(dynamic_cast<P1SortUtility*>(&SortUtility::Get(SortUtilityType::P1)), nullptr);
}

TEST_F(InventoryTest, TheP1StrategyOrdersItemsByCatalogueNumber) {
  TinyInventory tiny;
  tiny.items = TinyInventory::DefaultOutfit();
  tiny.items.push_back({ItemId::Emma, ItemType::SKIN, ModelId::Emma, "ad_2"});
  tiny.items.push_back({ItemId::ShopItem_15, ItemType::HEELS, ModelId::Empty, "gem_10", 3});
  tiny.items.push_back({ItemId::ShopItem_16, ItemType::HEELS, ModelId::Empty, "gem_10", 1});
  tiny.items.push_back({ItemId::ShopItem_17, ItemType::HEELS, ModelId::Empty, "gem_10", 3});
  tiny.items.push_back({ItemId::ShopItem_18, ItemType::HEELS, ModelId::Empty, "gem_10", 2});
  tiny.models = {{ModelId::Emma, {ItemId::Emma}}};
  tiny.modelAssets = {ModelId::Emma};
  // Start receives only a raw pointer, so `data` must outlive the manager's use of the
  // definitions.
  auto data = tiny.Definitions();
  Remote({{"inventory_json_p1", tiny.Catalogue()}});
  InventoryManager& inv = Start(data.get());
  // The id range keeps the default heels, which are in the same inventory, out of the sort.
  std::vector<ItemSerializable*> heels =
      inv.GetItemListWhere([](const ItemSerializable& i) { return i.GetItemId() >= ItemId::ShopItem_15 && i.GetItemId() <= ItemId::ShopItem_18; });
  const SortUtility& p1 = SortUtility::Get(SortUtilityType::P1);
  SortUtility::InsertionSort<ItemSerializable*>(
      &heels, [&p1](ItemSerializable* const& a, ItemSerializable* const& b) { return p1.OrderItem(*a, *b); });
  std::vector<ItemId> order;
  for (ItemSerializable* item : heels) order.push_back(item->GetItemId());
  // The order numbers of items 15 to 18 are 3, 1, 3 and 2, which gives 16, 18, 15, 17. Items 15
  // and 17 tie and keep their list order.
  EXPECT_EQ(order, (std::vector<ItemId>{ItemId::ShopItem_16, ItemId::ShopItem_18, ItemId::ShopItem_15, ItemId::ShopItem_17}));
  EXPECT_EQ(p1.GetCostTypePriority(Item(ItemId::ShopItem_15)), 1);
  EXPECT_EQ(p1.GetOfferTypePriority(Item(ItemId::ShopItem_15)), 1);
  EXPECT_EQ(p1.GetOfferTypePriorityModel(Model(ModelId::Emma)), 1);
}

TEST_F(InventoryTest, BuyingAnItemWithGemsSavesBothOrNeither) {
  Start();
  // The result is dereferenced unchecked: the packed catalogue must hold locked heels with a gem
  // price.
  ItemSerializable& heel = *inventory().GetItemWhere([](const ItemSerializable& i) {
    return i.GetItemType() == ItemType::HEELS && i.IsItemLocked() && i.GetCost().IsCostType(CostType::GEM);
  });
  // Copied now because `heel` belongs to the manager that the second Start destroys.
  const ItemId id = heel.GetItemId();
  const int price = heel.GetCost().GetGemCost();
  SetGems(price - 1);
  EXPECT_EQ(heel.GetCost().TryBuy(true, false), CostState::NO_ENOUGH_GEM);
  EXPECT_TRUE(heel.IsItemLocked());
  // The 7 gems above the price must be what is left after the restart, so a lost or doubled charge
  // would show.
  SetGems(price + 7);
  EXPECT_EQ(heel.GetCost().TryBuy(true, false), CostState::COMPLETED);
  EXPECT_EQ(Events("INVENTORY_UNLOCK_ITEM"), 2);  // Emma's skin, then these heels
  EXPECT_EQ(Events("INVENTORY_SELECT_ITEM"), 0);  // worn without the select event
  Start();
  EXPECT_EQ(GemManager::GetGemCount(), 7);
  EXPECT_FALSE(Item(id).IsItemLocked());
  EXPECT_EQ(Model(ModelId::Emma).GetOutfitHeel(), id);
}

TEST_F(InventoryTest, AGemPurchaseWhoseWearingFailsStillKeepsTheUnlock) {
  TinyInventory tiny;
  tiny.items = TinyInventory::DefaultOutfit();
  tiny.items.push_back({ItemId::Emma, ItemType::SKIN, ModelId::Emma, "gem_0"});
  tiny.items.push_back({ItemId::Nova, ItemType::SKIN, ModelId::Nova, "gem_40"});
  tiny.models = {{ModelId::Emma, {ItemId::Emma}}, {ModelId::Nova, {ItemId::Nova}}};
  tiny.modelAssets = {ModelId::Emma};  // Nova has no definition: her skin is no model's
  auto data = tiny.Definitions();
  Remote({{"inventory_json_p1", tiny.Catalogue()}});
  Start(data.get());
  SetGems(50);
  // COMPLETED reports the purchase, not the wearing: 40 of the 50 gems are spent and the unlock is
  // saved although selecting the skin then fails.
  EXPECT_EQ(Item(ItemId::Nova).GetCost().TryBuy(true, false), CostState::COMPLETED);
  hw.ExpectLog(LogLevel::Error, "[SKIN:Nova] Selection Failed");
  Start(data.get());
  EXPECT_EQ(GemManager::GetGemCount(), 10);
  EXPECT_FALSE(Item(ItemId::Nova).IsItemLocked());
}

TEST_F(InventoryTest, ItemAndModelParametersFollowThePrice) {
  Start();
  ItemSerializable& adItem = *inventory().GetItemWhere(
      [](const ItemSerializable& i) { return i.GetCost().IsCostType(CostType::AD) && i.GetItemType() == ItemType::HEELS; });
  // One watched ad makes the two figures differ from the plain price: `watchedAd` is 1 and
  // `requiredAd` is what remains, so a price of 5 would give 4. Find returns null for an absent
  // key, so dereferencing it relies on the parameter being there.
  adItem.IncrementAdCount(true);
  Params params = InventoryUtility::GetItemSerializableParams(adItem, 99);
  EXPECT_EQ(*params.StringVals().Find("costType"), "AD");
  EXPECT_EQ(*params.StringVals().Find("itemType"), "HEELS");
  EXPECT_EQ(*params.IntVals().Find("watchedAd"), 1);
  EXPECT_EQ(*params.IntVals().Find("requiredAd"), adItem.GetCost().GetAdCost() - 1);
  // No item is passed, so the remainder is worked out from the parameters alone: a price of 5 goes
  // from 4 to 3 remaining.
  InventoryUtility::SetParamWatchedAd(params, 2);
  EXPECT_EQ(*params.IntVals().Find("requiredAd"), adItem.GetCost().GetAdCost() - 2);

  const ItemSerializable& gemItem = *inventory().GetItemWhere(
      [](const ItemSerializable& i) { return i.GetCost().IsCostType(CostType::GEM); });
  // The amount given by the caller is what gets reported as `costAmount`, and the ad parameters
  // are left out entirely for a gem price.
  Params gem = InventoryUtility::GetItemSerializableParams(gemItem, 99);
  EXPECT_EQ(*gem.IntVals().Find("costAmount"), 99);
  EXPECT_EQ(gem.IntVals().Find("watchedAd"), nullptr);
  Params model = InventoryUtility::GetModelSerializableParams(Model(ModelId::Nova), -1);
  EXPECT_EQ(*model.StringVals().Find("id"), "Nova");
  EXPECT_EQ(model.StringVals().Find("itemType"), nullptr);
}

}  // namespace
}  // namespace pruxa::test
