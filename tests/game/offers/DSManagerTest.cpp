// The campaign's reports: which names send "direct_sales_shown" and with what, the item list, and the reports
// of a branded level's start and bonus finish.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/modes/FashionWeekManager.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/pet/PetFixture.h"

namespace pruxa::test {
namespace {

// Keeps the events that begin with the campaign's event name, in the order sent, so that other
// reports do not disturb the exact comparisons.
std::vector<std::string> DsEvents() {
  std::vector<std::string> out;
  for (const std::string& e : AdHarness::Events())
    if (e.rfind("direct_sales_shown", 0) == 0) out.push_back(e);
  return out;
}

// Member order matters: `ads` is built from the world inside `s`, so the scene has to come first.
// DSManager is a shared instance whose type outlives a test, which is why the constructor sets it
// every time.
struct Campaign {
  PetScene s;
  AdHarness ads{s.hw};
  DSManager& ds = DSManager::GetInstance();
  explicit Campaign(DSType type = DSType::Halloween) {
    ds.type = type;
    // Reports count levels from one, so index 4 appears as L5 in the expected events.
    s.game->level = 4;
  }
};

TEST(DSManagerEvents, OnlyListedNamesReportWhileACampaignRuns) {
  struct Row {
    DSType type;
    const char* name;
    const char* info;
    std::vector<std::string> events;
  };
  // The first two rows stay silent for different reasons: no campaign runs, or the name is not
  // listed. The row with a blank info shows that spaces alone add no Info field.
  const Row rows[] = {
      {DSType::None, "WinUiController", "", {}},
      {DSType::Halloween, "ShopUiController", "", {}},
      {DSType::Halloween, "WinUiController", "", {"direct_sales_shown L5 DSType=Halloween Ui=WinUiController"}},
      {DSType::Halloween, "DsPlayWithItem", "   ", {"direct_sales_shown L5 DSType=Halloween Ui=DsPlayWithItem"}},
      {DSType::FantasyIsland, "DsPlayWithItem", "hat",
       {"direct_sales_shown L5 DSType=FantasyIsland Ui=DsPlayWithItem Info=hat"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " '" + r.info + "'");
    // A new harness for each row keeps the events of earlier rows out of the comparison.
    Campaign c(r.type);
    c.ds.SendDsEvent(r.name, r.info);
    EXPECT_EQ(DsEvents(), r.events);
  }
  Campaign c;
  // The size and both ends are pinned, so a name added, dropped or moved to an end is noticed.
  EXPECT_EQ(c.ds.trackedScreens.size(), 24u);
  EXPECT_EQ(c.ds.trackedScreens.front(), "SplashScreen");
  EXPECT_EQ(c.ds.trackedScreens.back(), "BonusLevelEndEnvironment");
}

TEST(DSManagerEvents, TheItemListSkipsWhatIsNotAnId) {
  EXPECT_EQ(DSManager::ParseItemIds("1070,x,230"), (std::vector<ItemId>{static_cast<ItemId>(1070), static_cast<ItemId>(230)}));
  // Spaces around a number are accepted and a blank entry is dropped. `12abc` is rejected whole
  // and not read as 12.
  EXPECT_EQ(DSManager::ParseItemIds(" 225 , ,12abc"), std::vector<ItemId>{static_cast<ItemId>(225)});
  EXPECT_TRUE(DSManager::ParseItemIds("").empty());
  Campaign none(DSType::None);
  EXPECT_TRUE(none.ds.GetItemIdList().empty());
}

// A branded start reports the platform, then each campaign piece she wears in outfit order; challenge, endless and
// a fashion-week level other than the campaign's own report nothing. The bonus finish names its environment.
TEST(DSManagerEvents, ABrandedLevelReportsItsStartAndFinish) {
  // The order is part of the check: the platform comes first, then skin, heel and hat.
  const std::vector<std::string> start = {
      "direct_sales_shown L5 DSType=Halloween Ui=LevelPlatformTexture",
      "direct_sales_shown L5 DSType=Halloween Ui=DsPlayWithItem Info=skin",
      "direct_sales_shown L5 DSType=Halloween Ui=DsPlayWithItem Info=heel",
      "direct_sales_shown L5 DSType=Halloween Ui=DsPlayWithItem Info=hat"};
  struct Row {
    const char* what;
    // The first three flags select the kind of level. `campaignCity` decides whether the active
    // fashion week is the campaign's own, and matters just when `fashionWeek` is set.
    bool challenge, fashionWeek, endless, campaignCity;
    std::vector<std::string> events;
  };
  const Row rows[] = {
      {"normal level", false, false, false, false,
       [&] { auto e = start; e.push_back("direct_sales_shown L5 DSType=Halloween Ui=LevelEndEnvironment"); return e; }()},
      {"challenge", true, false, false, false, {}},
      {"endless", false, false, true, false, {}},
      {"another city's fashion-week level", false, true, false, false, {}},
      {"the campaign's fashion-week level", false, true, false, true,
       [&] { auto e = start; e.push_back("direct_sales_shown L5 DSType=Halloween Ui=BonusLevelEndEnvironment"); return e; }()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Campaign c;
    // A skin belongs to certain models, so the test searches for one that lists skin 1066 before
    // dressing her; another model might not be able to wear it.
    ModelSerializable* owner = c.s.inventory->GetModelWhere([](const ModelSerializable& m) {
      const auto& skins = m.GetSkinList();
      return std::find(skins.begin(), skins.end(), static_cast<ItemId>(1066)) != skins.end();
    });
    ASSERT_NE(owner, nullptr) << "the campaign skin has a model";
    ModelSerializable& model = *owner;
    c.s.inventory->SelectModel(model);
    for (const auto& [type, id] : {std::pair{ItemType::SKIN, 1066}, std::pair{ItemType::HEELS, 225}, std::pair{ItemType::HATS, 327}}) {
      ItemSerializable* item = c.s.inventory->GetItem(static_cast<ItemId>(id));
      ASSERT_NE(item, nullptr) << id;
      // The pieces are unlocked first, so that the result does not depend on what the inventory
      // starts with.
      if (item->IsItemLocked()) item->Unlock(true, false, false, -1);
      ASSERT_TRUE(model.SetOutfit(type, static_cast<ItemId>(id), true)) << id;
    }
    auto* weeks = engine::GameObject::Create("FashionWeekManager")->AddComponent<FashionWeekManager>();
    // Two separate progress objects stand for the campaign's city and another one. The manager
    // receives a raw pointer, so both have to stay alive until the reports are sent.
    auto own = std::make_shared<FashionWeekProgress>(), other = std::make_shared<FashionWeekProgress>();
    engine::GameObject::Create("DirectSales")->AddComponent<DSFashionWeekController>()->FashionWeekProgressData.push_back(
        {DSType::Halloween, own, ""});
    weeks->ActiveCustomEventProgress = r.campaignCity ? own.get() : other.get();
    c.s.game->SetKind(r.challenge, r.fashionWeek, r.endless);
    // Both triggers run for every row, so an empty list proves that neither the start nor the
    // finish reported anything.
    c.ds.TriggerLevelStart();
    c.ds.TriggerLevelComplete();
    EXPECT_EQ(DsEvents(), r.events);
  }
}

}  // namespace
}  // namespace pruxa::test
