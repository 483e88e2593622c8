/*
 * Feeds a small catalogue and remote key/value pairs to the shop and checks which sections come
 * out, what they hold and what they cost. Tests that need sections set up a HeadlessWorld and a
 * ShopInventory first, then create a ShopManager, call OpenSections and read the section list. The
 * random price tests work on stored remote lists and PlayerPrefs counters instead: the counter
 * picks an entry of a comma-separated list, and a purchase can move it on. Both halves meet where
 * an unlock changes the cost of a section that is already built.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/ItemSerializable.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopRandomPriceHandler.h"
#include "game/shop/screen/ShopRemoteReader.h"
#include "tests/game/shop/ShopFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using Remote = std::vector<std::pair<std::string, std::string>>;

// Every kind of membership question: rarity, price kind, the shared layout's flag and the empty accessories.
ShopItems Catalogue() {
  using T = ItemType;
  using R = RareType;
  // ShopItem_13 carries order 3 and ShopItem_14 order 1, so the pair stands as 13, 14 unsorted and
  // as 14, 13 when sorting is on. Rows that stop at the price leave the other fields at their
  // defaults, and such rows still show up in the shared layout, as ShopItem_302 does.
  ShopItems s;
  s.items = {
      {ItemId::Emma, T::SKIN, R::CUTE, "gem_0", true, 0, ModelId::Emma},
      {ItemId::EmmaGinger, T::SKIN, R::QUEEN, "ad_2", true, 0, ModelId::Emma},
      {ItemId::EmmaAiry, T::SKIN, R::QUEEN, "gem_900", true, 0, ModelId::Emma},  // gems: not in a rewarded section
      {ItemId::ShopItem_13, T::HEELS, R::CUTE, "gem_0", true, 3},
      {ItemId::ShopItem_14, T::HEELS, R::CUTE, "gem_600", true, 1},
      {ItemId::ShopItem_15, T::HEELS, R::QUEEN, "ad_3"},
      {ItemId::ShopItem_16, T::HEELS, R::QUEEN, "iap_pack"},       // OTHER counts as rewarded for heels
      {ItemId::ShopItem_17, T::HEELS, R::QUEEN, "iap_pack__2"},    // OTHERWITHAD too
      {ItemId::ShopItem_18, T::HEELS, R::STAR, "gem_900"},
      {ItemId::ShopItem_000, T::HATS, R::CUTE, "gem_0"},           // the no-hat card stays on the shared page
      {ItemId::ShopItem_301, T::HATS, R::CUTE, "gem_600"},
      {ItemId::EmptyBag, T::BAGS, R::CUTE, "gem_0"},
      {ItemId::ShopItem_19, T::BAGS, R::CUTE, "gem_600"},
      {ItemId::EmptyNecklace, T::NECKLACE, R::CUTE, "gem_0"},
      {ItemId::ShopItem_302, T::NECKLACE, R::CUTE, "gem_600"},
      {ItemId::ShopItem_304, T::NECKLACE, R::QUEEN, "ad_2"},
      {ItemId::ShopItem_305, T::HATS, R::QUEEN, "gem_900"},        // queen hats are SPECIAL: any price
      {ItemId::EmptyBracelet, T::BRACELETS, R::CUTE, "gem_0"},
      {ItemId::ShopItem_303, T::BRACELETS, R::CUTE, "gem_600", false},  // not in the shared layout
      {ItemId::ShopItem_306, T::BRACELETS, R::STAR, "gem_900"},
      {ItemId::DefaultPet, T::PET, R::CUTE, "gem_0"},
      {ItemId::DogBlack, T::PET, R::QUEEN, "ad_2"},
      {ItemId::CatBlack, T::PET, R::QUEEN, "iap_pack"},            // a pet paid otherwise is not ad-priced
  };
  return s;
}

// Keeps the section's own order, so comparing two lists checks the sorting as well as the
// membership.
std::vector<std::string> Names(const ShopSectionData& section) {
  std::vector<std::string> names;
  for (const ItemSerializable* item : section.GetItemSerializableList()) names.push_back(engine::EnumName(item->GetItemId()));
  return names;
}

// Joins page and rarity, as in "HEELS/CUTE", which is how the expected tables name a section.
std::string Key(const ShopSectionData& s) { return engine::EnumName(s.ItemType) + "/" + engine::EnumName(s.RareType); }

// Needs a live HeadlessWorld, since it creates a game object. The names are copied into strings
// while the inventory is still in scope, so the result can outlive it. An empty section keeps its
// key with an empty list, which sets it apart from a section that was never made.
std::map<std::string, std::vector<std::string>> Build(const Remote& remote) {
  ShopInventory inv(Catalogue(), remote);
  ShopManager* shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  shop->OpenSections();
  std::map<std::string, std::vector<std::string>> built;
  for (const ShopSectionData& s : shop->InitializeSectionDataList()) built[Key(s)] = Names(s);
  return built;
}

using Sections = std::map<std::string, std::vector<std::string>>;

TEST(ShopSectionsTest, SectionMembershipByLayoutKindPriceAndType) {
  // In the small documents itemType 1 with rareType 1 means HEELS/CUTE, and itemType 5 with
  // rareType 3 means PET/QUEEN. Under the packed document PET/QUEEN holds both DogBlack ("ad_2")
  // and CatBlack ("iap_pack"); with sectionOfferType 1 only DogBlack stays. ShopItem_305 costs
  // gems, so it is missing from the shared NECKLACE/QUEEN page but present in the separated
  // HATS/QUEEN one.
  const struct {
    const char* name;
    Remote remote;
    Sections expected;
  } cases[] = {
      {"shared layout: accessories on the necklace page, the empty bag, necklace and bracelet left out",
       {},
       {{"SKIN/CUTE", {"Emma"}},
        {"SKIN/STAR", {}},
        {"SKIN/QUEEN", {"EmmaGinger"}},
        {"NECKLACE/CUTE", {"ShopItem_000", "ShopItem_301", "ShopItem_19", "ShopItem_302"}},
        {"NECKLACE/STAR", {"ShopItem_306"}},
        {"NECKLACE/QUEEN", {"ShopItem_304"}},
        {"HEELS/CUTE", {"ShopItem_13", "ShopItem_14"}},
        {"HEELS/STAR", {"ShopItem_18"}},
        {"HEELS/QUEEN", {"ShopItem_15", "ShopItem_16", "ShopItem_17"}},
        {"PET/CUTE", {"DefaultPet"}},
        {"PET/STAR", {}},
        {"PET/QUEEN", {"DogBlack", "CatBlack"}}}},
      {"separated layout: a page per accessory type, empty items in their own sections",
       {{"is_seperated_enable", "true"}},
       {{"SKIN/CUTE", {"Emma"}},
        {"SKIN/STAR", {}},
        {"SKIN/QUEEN", {"EmmaGinger"}},
        {"NECKLACE/CUTE", {"EmptyNecklace", "ShopItem_302"}},
        {"NECKLACE/STAR", {}},
        {"NECKLACE/QUEEN", {"ShopItem_304"}},
        {"HEELS/CUTE", {"ShopItem_13", "ShopItem_14"}},
        {"HEELS/STAR", {"ShopItem_18"}},
        {"HEELS/QUEEN", {"ShopItem_15", "ShopItem_16", "ShopItem_17"}},
        {"PET/CUTE", {"DefaultPet"}},
        {"PET/STAR", {}},
        {"PET/QUEEN", {"DogBlack", "CatBlack"}},
        {"HATS/CUTE", {"ShopItem_000", "ShopItem_301"}},
        {"HATS/STAR", {}},
        {"HATS/QUEEN", {"ShopItem_305"}},
        {"BAGS/CUTE", {"EmptyBag", "ShopItem_19"}},
        {"BAGS/STAR", {}},
        {"BAGS/QUEEN", {}},
        {"BRACELETS/CUTE", {"EmptyBracelet", "ShopItem_303"}},
        {"BRACELETS/STAR", {"ShopItem_306"}},
        {"BRACELETS/QUEEN", {}}}},
      {"a rewarded pet section takes ad-priced pets only; pets off drop the page; sorted by catalogue order",
       {{"legacy_shop_remote_json",
         R"({"configList":[{"itemType":5,"rareType":3,"sectionOfferType":1,"cost":1},{"itemType":1,"rareType":1,"sectionOfferType":0,"cost":5}]})"},
        {"is_p1_sorting_enabled", "true"}},
       {{"HEELS/CUTE", {"ShopItem_14", "ShopItem_13"}}, {"PET/QUEEN", {"DogBlack"}}}},
      {"pets off",
       {{"pets_enabled", "false"}, {"legacy_shop_remote_json",
         R"({"configList":[{"itemType":5,"rareType":3,"sectionOfferType":1,"cost":1},{"itemType":1,"rareType":2,"sectionOfferType":0,"cost":5}]})"}},
       {{"HEELS/STAR", {"ShopItem_18"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, made before the remote values are stored, so that one layout's
    // settings do not reach the next.
    engine::test::HeadlessWorld hw;
    // Whole maps are compared, so a section too many fails just as a missing one does.
    EXPECT_EQ(Build(c.remote), c.expected);
  }
}

TEST(ShopSectionsTest, RemoteDocumentReplacesThePackedOneAndTheListStaysAsFirstBuilt) {
  engine::test::HeadlessWorld hw;
  ShopInventory inv(Catalogue(), {});
  ShopManager* shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  shop->OpenSections();
  // The packed document: every page and rarity of the table, goddess rows read but no section made of them.
  EXPECT_EQ(ShopRemoteReader::GetPageSectionConfig(ItemType::HEELS, RareType::STAR)->cost, 900);
  EXPECT_EQ(ShopRemoteReader::GetPageSectionConfig(ItemType::SKIN, RareType::GODDESS)->sectionOfferType, SectionGridOfferType::OTHER);
  // Four pages (SKIN, NECKLACE, HEELS, PET) times three rarities (CUTE, STAR, QUEEN) make 12; the
  // GODDESS row read above adds none.
  EXPECT_EQ(shop->InitializeSectionDataList().size(), 12u);
  EXPECT_EQ(shop->GetSection(ItemType::NECKLACE, RareType::CUTE)->SectionCost, 600);

  // A document changed between two openings: read again, yet the sections keep their first build.
  StoreRemote({{"inventory_json_p1", Catalogue().Catalogue()},
               {"legacy_shop_remote_json", R"({"configList":[{"itemType":1,"rareType":1,"sectionOfferType":2,"cost":77}]})"}});
  shop->OpenSections();
  EXPECT_EQ(ShopRemoteReader::GetPageSectionConfig(ItemType::HEELS, RareType::CUTE)->cost, 77);
  // The new document replaces the packed one as a whole. HEELS/STAR cost 900 a moment ago and now
  // has no row, so nothing is merged.
  EXPECT_EQ(ShopRemoteReader::GetPageSectionConfig(ItemType::HEELS, RareType::STAR), nullptr);
  EXPECT_EQ(shop->InitializeSectionDataList().size(), 12u);
  // The reader already answers 77 for this pair, yet the section keeps the 600 it was built with:
  // reader and section list are separate states after the first build.
  EXPECT_EQ(shop->GetSection(ItemType::HEELS, RareType::CUTE)->SectionCost, 600);

  // A remote document that does not parse counts as none: the packed one is read again.
  StoreRemote({{"legacy_shop_remote_json", "{not json"}});
  shop->OpenSections();
  // 600, not 77, shows that a failed parse does not leave the rows of the earlier document in
  // force.
  EXPECT_EQ(ShopRemoteReader::GetPageSectionConfig(ItemType::HEELS, RareType::CUTE)->cost, 600);
}

TEST(ShopSectionsTest, AMissingRowIsLoggedAndMakesNoSection) {
  engine::test::HeadlessWorld hw;
  ShopInventory inv(Catalogue(), {{"legacy_shop_remote_json",
                                   R"({"configList":[{"itemType":1,"rareType":1,"sectionOfferType":0,"cost":5}]})"}});
  ShopManager* shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  shop->OpenSections();
  // The only row is HEELS/CUTE. Pairs without a row are logged and passed over, so a gap does not
  // stop the sections that do have one.
  EXPECT_EQ(shop->InitializeSectionDataList().size(), 1u);
  hw.ExpectLog(LogLevel::Error, "Section Data Not Found SKIN:CUTE, passing");
  hw.ExpectLog(LogLevel::Error, "Section Data Not Found PET:QUEEN, passing");
}

// A counter past the end of the list stays on the last price: with "600,800,900" counter 1 gives
// 800, counter 2 gives 900 and so does counter 7. A list that holds no number gives 0.
TEST(ShopSectionsTest, RandomPriceOverCountersAndLists) {
  const struct {
    const char* list;
    int prices[8];  // at counters 0..7
  } cases[] = {
      {"600,800,900", {600, 800, 900, 900, 900, 900, 900, 900}},
      {"0", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"x", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    engine::test::HeadlessWorld hw;
    StoreRemote({{"random_price_cute_heel", c.list}});
    for (int level = 0; level < 8; ++level) {
      // The counter is written directly, so each price is checked without buying up to that level.
      engine::PlayerPrefs::SetInt("random_cute_heel_buy_level", level);
      EXPECT_EQ(ShopRandomPriceHandler::GetPrice(RareType::CUTE, ItemType::HEELS), c.prices[level]) << level;
      EXPECT_EQ(ShopManager::SetCost(ItemType::HEELS, RareType::CUTE), c.prices[level] ? c.prices[level] : 0)
          << "no document: the random price or nothing";
    }
    // Only a list other than "0" counts the unlocks.
    engine::PlayerPrefs::SetInt("random_cute_heel_buy_level", 0);
    ShopRandomPriceHandler::OnBuyItem(RareType::CUTE, ItemType::HEELS);
    // The list "x" has no usable price, yet its purchase still moves the counter from 0 to 1; only
    // "0" leaves it alone.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("random_cute_heel_buy_level"), std::string(c.list) == "0" ? 0 : 1);
  }
}

TEST(ShopSectionsTest, PairsKeysAndCountersWrittenRawUnderThePrefix) {
  engine::test::HeadlessWorld hw;
  StoreRemote({{"is_pref_prefix_enabled", "true"}, {"pref_prefix", "p2_"}, {"random_price_cute_jewel", "600,800"},
               {"random_price_star_heel", "900,1200"}, {"random_price_cute_heel", "600"}, {"random_price_star_jewel", "0"}});
  EXPECT_EQ(ShopRandomPriceHandler::SetKey(RareType::CUTE, ItemType::HATS), "cute_jewel");
  // QUEEN shares the star key here, but the key alone grants no random price: GetPrice below still
  // answers 0 for QUEEN heels.
  EXPECT_EQ(ShopRandomPriceHandler::SetKey(RareType::QUEEN, ItemType::HEELS), "star_heel");
  EXPECT_EQ(ShopRandomPriceHandler::SetKey(RareType::CUTE, ItemType::SKIN), "cute_");
  // The accessory types share the cute counter; queen and skins have no random price.
  ShopRandomPriceHandler::OnBuyItem(RareType::CUTE, ItemType::BAGS);
  // Moves the star heel counter from 0 to 1, so the next price is the second entry of "900,1200".
  ShopRandomPriceHandler::OnBuyItem(RareType::STAR, ItemType::HEELS);
  ShopRandomPriceHandler::OnBuyItem(RareType::STAR, ItemType::NECKLACE);  // its list is "0"
  ShopRandomPriceHandler::OnBuyItem(RareType::QUEEN, ItemType::HEELS);
  // Bought as BAGS, read as NECKLACE: both use cute_jewel, whose counter is now 1, and entry 1 of
  // "600,800" is 800.
  EXPECT_EQ(ShopRandomPriceHandler::GetPrice(RareType::CUTE, ItemType::NECKLACE), 800);
  EXPECT_EQ(ShopRandomPriceHandler::GetPrice(RareType::STAR, ItemType::HEELS), 1200);
  EXPECT_EQ(ShopRandomPriceHandler::GetPrice(RareType::QUEEN, ItemType::HEELS), 0);
  EXPECT_EQ(ShopRandomPriceHandler::GetPrice(RareType::CUTE, ItemType::SKIN), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("random_cute_jewel_buy_level"), 1);
  // This is the check that catches a counted QUEEN purchase. A counter of 2 would still give 1200,
  // the last entry, so the price alone could not tell.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("random_star_heel_buy_level"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("random_star_jewel_buy_level"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("p2_random_cute_jewel_buy_level"));
  // Without this the missing "p2_" key above could simply mean that the prefix was off.
  EXPECT_EQ(VurnPrefAdapter::GetPrefWithPrefix("k"), "p2_k") << "the adapter's prefix was on";
}

TEST(ShopSectionsTest, ARandomUnlockRepricesOnlyItsOwnSection) {
  engine::test::HeadlessWorld hw;
  // The separated layout gives HATS, NECKLACE, BAGS and BRACELETS a CUTE section each, all priced
  // from the one cute_jewel list.
  ShopInventory inv(Catalogue(), {{"is_seperated_enable", "true"}, {"random_price_cute_jewel", "600,800,900"}});
  ShopManager* shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  shop->OpenSections();
  // Counts the unlock and reprices in one call: the counter goes from 0 to 1 and the HATS section
  // takes entry 1, which is 800.
  shop->UpdateCost(RareType::CUTE, ItemType::HATS);
  EXPECT_EQ(shop->GetSection(ItemType::HATS, RareType::CUTE)->SectionCost, 800);
  // The siblings share the counter but keep the price they were built with until the next start.
  for (ItemType sibling : {ItemType::NECKLACE, ItemType::BAGS, ItemType::BRACELETS})
    EXPECT_EQ(shop->GetSection(sibling, RareType::CUTE)->SectionCost, 600) << engine::EnumName(sibling);
  // Asked through BAGS, the counter already stands at 1, so the siblings' 600 is a cost stored in
  // the section and not a counter that failed to move.
  EXPECT_EQ(ShopRandomPriceHandler::GetCurrentLevel(RareType::CUTE, ItemType::BAGS), 1);
}

TEST(ShopSectionsTest, WatchAdRewardIsTheTruncatedRemoteAmount) {
  engine::test::HeadlessWorld hw;
  // With no remote amount stored the reward falls back to 150.
  EXPECT_EQ(ShopRemoteReader::GetWatchAdReward(), 150);
  StoreRemote({{"shop_rewarded_gem_amount", "99.9"}});
  // 99.9 tells truncation from rounding, which would give 100.
  EXPECT_EQ(ShopRemoteReader::GetWatchAdReward(), 99);
}

}  // namespace
}  // namespace pruxa::test
