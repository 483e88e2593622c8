// The pack shop: its rows from the shop list and the catalogue, the landing after a declined unlock, and on the
// assembled game scene the menu's PACKS button, the top bar over the scroll, the ad flow of a model pack, the
// featured pack with its showcase and music, and the configuration errors it survives.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/GameScene.h"
#include "game/content/PackShopContent.h"
#include "game/content/SpriteContent.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/BundleOfferManager.h"
#include "game/economy/IAPShopManager.h"
#include "game/economy/bundles/BundleOfferDataStore.h"
#include "game/economy/packs/BundleDataParser.h"
#include "game/economy/packs/IAPPrefManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/ui/offers/UnlockUiController.h"
#include "game/ui/packs/SingleRow.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/packs/PackFixture.h"

namespace pruxa::test {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Each row as "kind:detail": featured and model rows name their pack, titles their text, pairs their size.
std::vector<std::string> Describe(const std::vector<ShopData>& rows) {
  std::vector<std::string> out;
  for (const ShopData& row : rows) {
    if (const auto* s = std::get_if<SingleRowData>(&row))
      out.push_back(std::string(s->IsFeatured ? "featured:" : "model:") + s->Pack.bundlePackId);
    else if (const auto* t = std::get_if<TitleRowData>(&row))
      out.push_back("title:" + t->Title + (t->RibbonSprite ? "+ribbon" : ""));
    else
      out.push_back("pair:" + std::to_string(std::get<PairRowData>(row).IapShopItemPairList.size()));
  }
  return out;
}

IAPShopItemList List(std::vector<std::string> queues, int skins) {
  IAPShopItemList list;
  for (std::string& q : queues) list.iapShopItemModels.push_back({std::move(q)});
  for (int i = 0; i < skins; ++i) list.iapShopItemSkins.push_back({"s" + std::to_string(i), "", "", ItemId::EMPTY});
  return list;
}

TEST(PackShopRows, ParseBuildsTheBlocksInOrder) {
  PackWorld w;
  RegisterSpriteContent();
  RegisterPackShopContent();
  engine::GameObject::Create("IAPShopManager")->AddComponent<IAPShopManager>();
  const RibbonListSo* ribbons = IAPShopManager::Instance->RibbonList.Get();
  const ModelListSo* models = IAPShopManager::Instance->Models.Get();
  ASSERT_TRUE(ribbons && models);
  auto parse = [&](const IAPShopItemList* list) { return Describe(BundleDataParser::Parse(list, ribbons->List, models->Models)); };

  // Five skins make one title and pairs of two, two and one; a queue without packs or texts gives no row.
  const IAPShopItemList full = List({"featured.zephrine", "bob", "medusa", "nova"}, 5);
  EXPECT_EQ(parse(&full), (std::vector<std::string>{"featured:zephrine_stage_pack", "title:MODEL SKINS+ribbon", "pair:2",
                                                    "pair:2", "pair:1", "title:QUEEN S MODEL+ribbon", "model:bob_pack_1",
                                                    "model:nova_pack_1"}));
  // A single skin has no ribbon; without a kept model pack there is no second title; a blank entry is reported.
  const IAPShopItemList sparse = List({"", "medusa"}, 1);
  EXPECT_EQ(parse(&sparse), (std::vector<std::string>{"title:MODEL SKINS", "pair:1"}));
  w.hw.ExpectLog(engine::LogLevel::Error, "[VURN] iap shop data is null index = 0");
  EXPECT_TRUE(parse(nullptr).empty());
  w.hw.ExpectLog(engine::LogLevel::Error, "[VURN] iap shop data single list is null");

  // The looks come from the model list: photo and side for model rows, the showcase for the featured one.
  const std::vector<ShopData> rows = BundleDataParser::Parse(&full, ribbons->List, models->Models);
  const auto& featured = std::get<SingleRowData>(rows.front());
  EXPECT_TRUE(featured.Environment.Get());
  EXPECT_EQ(featured.BundlePackInfo.packName, "ZEPHRINE S STAGE PACK");
  const auto& nova = std::get<SingleRowData>(rows.back());
  EXPECT_TRUE(nova.ModelPhoto);
  EXPECT_TRUE(nova.IsOnLeftSide);
  EXPECT_FALSE(std::get<SingleRowData>(rows[6]).IsOnLeftSide);
}

TEST(PackShopRows, RowsLoseTheirPackInfoOrAvailablePack) {
  PackWorld w(Settings{{"bundle_pack_info", R"([{"bundleQueueId":"nova","name":"Nova","packName":"N","discount":0}])"}});
  w.Own(ItemId::ShopItem_217);  // nova's only pack has an owned item
  engine::GameObject::Create("IAPShopManager")->AddComponent<IAPShopManager>();
  const IAPShopItemList list = List({"featured.zephrine", "bob", "nova"}, 0);
  EXPECT_TRUE(Describe(BundleDataParser::Parse(&list, {}, {})).empty());
}

// The landing list is a ',' list read once; a piece that is not a number is skipped.
TEST(PackShopLanding, ThreeXFiveLandsOnThreeAndFive) {
  PackWorld w(Settings{{"iap_land_index", "3,x,5"}});
  IAPShopManager* shop = engine::GameObject::Create("IAPShopManager")->AddComponent<IAPShopManager>();
  w.hw.ExpectLog(engine::LogLevel::Warning, "\"x\" is not an integer");
  StoreRemote({{"iap_land_index", "1,2"}});
  std::vector<int> landed;
  for (int shown = 1; shown <= 6; ++shown) {
    if (shop->IsShopLanding()) landed.push_back(shown);
    shop->IncrementUnlockCanvasCounter();
  }
  EXPECT_EQ(landed, (std::vector<int>{3, 5}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(IAPShopManager::UnlockCanvasShown, 0), 7);
  EXPECT_EQ(IAPShopManager::ParseLandings(" 4 , ,-2"), (std::vector<int>{4, -2}));
}

// The assembled game on its main menu, with ads scripted.
struct PackShopScene {
  engine::test::HeadlessWorld hw;
  AdHarness* ads = nullptr;

  explicit PackShopScene(const std::vector<std::pair<std::string, std::string>>& remote = {}) {
    hw.SetFrameTime(engine::Time::FixedDeltaTime());
    StoreRemote(remote);
    BuildGameWorld(hw.world());
    hw.Step();
    ads = new AdHarness(hw);
  }
  ~PackShopScene() {
    delete ads;
    RemoteConfig::GetInstance().Clear();
  }
  IAPShopUiController& OpenFromMenu() {
    IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
    EXPECT_TRUE(intro && intro->IapShopButton);
    intro->IapShopButton->onClick.Raise();
    hw.StepSeconds(1);
    return *UiLocator::GetUi<IAPShopUiController>();
  }
  static engine::RecyclingList& List(IAPShopUiController& shop) { return *shop.ShopScroller->Scroller; }
  // The shown row of that pack, scrolled into sight.
  SingleRow* Row(IAPShopUiController& shop, const std::string& packId) {
    const std::vector<ShopData>& rows = shop.ShopScroller->Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto* single = std::get_if<SingleRowData>(&rows[i]);
      if (!single || single->Pack.bundlePackId != packId) continue;
      List(shop).JumpToDataIndex(static_cast<int>(i));
      hw.Step();
      return dynamic_cast<SingleRow*>(List(shop).GetCellViewAtDataIndex(static_cast<int>(i)));
    }
    return nullptr;
  }
  void Watch(SingleRow& row, AdOutcome outcome = AdOutcome::Finished) {
    ads->NextRewarded(outcome);
    row.SelfButton->onClick.Raise();
    ads->Pump(4);
  }
  static int Count(const std::string& prefix) {
    const auto events = AdHarness::Events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
  }
  static float TopBarAlpha() {
    TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
    return bar && !bar->BackgroundImageList.empty() ? bar->BackgroundImageList.front()->color().a : -1;
  }
};

TEST(PackShopScreen, MenuOpensItAndTheTopBarFadesOverTheScroll) {
  PackShopScene s;
  BundleOfferManager& offers = *BundleOfferManager::Instance;
  for (int i = 0; i < 2; ++i) offers.IncreaseOfferCounter();
  ASSERT_TRUE(offers.DataStore() && offers.DataStore()->Progress());
  ASSERT_EQ(offers.DataStore()->Progress()->bundleOfferCounter, 2);
  IAPShopUiController& shop = s.OpenFromMenu();
  ASSERT_TRUE(shop.IsShown());
  EXPECT_EQ(offers.DataStore()->Progress()->bundleOfferCounter, 0) << "the pack shop starts the offers' count again";
  EXPECT_EQ(PackShopScene::Count("iap_shop_open "), 1);
  EXPECT_EQ(shop.ShopScroller->Rows().size(), 11u);
  engine::RecyclingList& list = PackShopScene::List(shop);
  ASSERT_GT(list.ScrollSize(), 0);
  list.SetScrollPosition(0.2f * list.ScrollSize());
  EXPECT_NEAR(PackShopScene::TopBarAlpha(), 0.2f * 2.857143f, 1e-4f);
  list.SetScrollPosition(0.36f * list.ScrollSize());
  EXPECT_NEAR(PackShopScene::TopBarAlpha(), 0.2f * 2.857143f, 1e-4f) << "left as it was from 0.36 on";
  list.SetScrollPosition(0.9f * list.ScrollSize());
  EXPECT_NEAR(PackShopScene::TopBarAlpha(), 0.2f * 2.857143f, 1e-4f);
  // Leaving clears the bar and the showcase and shows the main menu again.
  shop.BackButton->onClick.Raise();
  s.hw.StepSeconds(1);
  EXPECT_FALSE(shop.IsShown());
  EXPECT_EQ(PackShopScene::TopBarAlpha(), 0);
  EXPECT_TRUE(UiLocator::GetUi<IntroUiController>()->GetComponent<engine::Canvas>()->Enabled());
}

// A declined unlock on a landing count opens the real pack shop, and the level's chain goes on once it is left.
TEST(PackShopScreen, ADeclinedUnlockLandsInThePackShop) {
  PackShopScene s(Settings{{"iap_land_index", "1"}});
  UnlockUiController* unlock = UiLocator::GetUi<UnlockUiController>();
  ASSERT_TRUE(unlock);
  int chain = 0;
  unlock->Show(ItemId::Liz, [&] { ++chain; }, false);
  s.hw.StepSeconds(4);
  unlock->LoseButton->onClick.Raise();
  s.hw.StepSeconds(1);
  IAPShopUiController& shop = *UiLocator::GetUi<IAPShopUiController>();
  ASSERT_TRUE(shop.IsShown());
  EXPECT_EQ(shop.ShopScroller->Rows().size(), 11u);
  EXPECT_EQ(chain, 0);
  shop.BackButton->onClick.Raise();
  s.hw.StepSeconds(1);
  EXPECT_FALSE(shop.IsShown());
  EXPECT_EQ(chain, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(IAPShopManager::UnlockCanvasShown, 1), 2);
}

// Three ads open a pack of two three-ad items: the count shows, then the items are hers and worn, the pack is
// claimed, the shop gives way to the models page on skins, and leaving that runs the shop's close action.
TEST(PackShopScreen, ThreeAdsOpenAModelPack) {
  PackShopScene s;
  const int gems = GemManager::GetGemCount();
  IAPShopUiController& shop = *UiLocator::GetUi<IAPShopUiController>();
  int closed = 0;
  shop.Show([&] { ++closed; });
  s.hw.StepSeconds(1);
  SingleRow* row = s.Row(shop, "bob_pack_1");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Price->text(), "0/3");
  EXPECT_EQ(row->Resources->text(), "+150");
  s.Watch(*row, AdOutcome::Skipped);
  EXPECT_EQ(row->Price->text(), "0/3") << "a skipped ad counts nothing";
  EXPECT_TRUE(row->SelfButton->Interactable());
  s.Watch(*row);
  EXPECT_EQ(row->Price->text(), "1/3");
  EXPECT_EQ(PackShopScene::Count("iap_rewarded_progress "), 1);
  s.Watch(*row);
  s.Watch(*row);
  for (ItemId id : {ItemId::BobWealthy, ItemId::ShopItem_205})
    EXPECT_FALSE(InventoryManager::Instance->GetItem(id)->IsItemLocked()) << static_cast<int>(id);
  EXPECT_TRUE(IAPPrefManager::IsItemClaimed("bob_pack_1"));
  EXPECT_EQ(PackShopScene::Count("bundle_pack_open_with_ad "), 1);
  const auto& queued = BundleOfferManager::Instance->DataStore()->Progress()->list;
  EXPECT_TRUE(std::none_of(queued.begin(), queued.end(), [](const BundleOfferSerializable& e) { return e.id == "bob_pack_1"; }))
      << "the bundle offer of a pack opened here is no longer offered";
  EXPECT_NE(AdHarness::Events().end(), std::find_if(AdHarness::Events().begin(), AdHarness::Events().end(), [](const std::string& e) {
              return e.rfind("bundle_pack_open_with_ad ", 0) == 0 && e.find("bundleId=bob_pack_1") != std::string::npos;
            }));
  EXPECT_TRUE(row->ClaimComponent->ActiveSelf());
  EXPECT_FALSE(row->SelfButton->gameObject()->ActiveSelf());
  s.hw.StepSeconds(1);
  EXPECT_FALSE(shop.IsShown());
  ModelsPageUiProvider* page = UiLocator::GetUi<ModelsPageUiProvider>();
  ASSERT_TRUE(page->IsShown());
  EXPECT_EQ(page->landedSection, ItemType::SKIN);
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(page->Canvas() && page->Canvas()->ExitButton);
  page->Canvas()->ExitButton->onClick.Raise();
  s.hw.StepSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(GemManager::GetGemCount(), gems) << "videos never spend gems";
  // Opened again, the queue keeps its claimed pack with the mark.
  IAPShopUiController& again = s.OpenFromMenu();
  SingleRow* claimed = s.Row(again, "bob_pack_1");
  ASSERT_TRUE(claimed);
  EXPECT_TRUE(claimed->ClaimComponent->ActiveSelf());
}

// The featured pack plays its skin's music and places its showcase with its own light while the shop is open; a
// skin priced in gems inside an ad pack is opened by the first ad, and no gem is taken.
TEST(PackShopScreen, FeaturedPackShowcaseMusicAndItsGemPricedSkin) {
  PackShopScene s;
  const int gems = GemManager::GetGemCount();
  IAPShopUiController& shop = s.OpenFromMenu();
  EXPECT_EQ(shop.PlayingMusic(), InventoryManager::Instance->GetItem(ItemId::Zephrine)->GetMusicId());
  EXPECT_NE(shop.PlayingMusic(), AudioType::None);
  FeatureEnvironmentController& showcase = *shop.ShopScroller->FeatureEnvironmentController;
  ASSERT_EQ(showcase.Placed().size(), 1u);
  EXPECT_TRUE(showcase.LightUpdated());
  SingleRow* row = s.Row(shop, "zephrine_stage_pack");
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->AdIcon->ActiveSelf());
  EXPECT_EQ(row->Price->text(), "") << "no item of this pack is priced in ads";
  s.Watch(*row);
  EXPECT_FALSE(InventoryManager::Instance->GetItem(ItemId::Zephrine)->IsItemLocked());
  EXPECT_TRUE(IAPPrefManager::IsItemClaimed("zephrine_stage_pack"));
  EXPECT_EQ(GemManager::GetGemCount(), gems);
  s.hw.StepSeconds(1);
  EXPECT_TRUE(showcase.Placed().empty()) << "the showcase goes with the shop";
  EXPECT_FALSE(showcase.LightUpdated());
}

// Configuration errors leave a shop that builds: no catalogue at all, a resource amount that is not a number,
// and a pack whose first item is not in the inventory (shown without price or action).
TEST(PackShopScreen, ConfigurationErrorsStillBuildTheShop) {
  const std::string badPacks = R"({"bundlePackQueueList":[
    {"bundleQueueId":"bob","queueElements":[{"bundlePackId":"bob_pack_1","bundleItemList":[
      {"bundleItemId":"bob_pack_1.0.#item.BobWealthy"},{"bundleItemId":"bob_pack_1.1.#res.gem.lots"}]}]},
    {"bundleQueueId":"nova","queueElements":[{"bundlePackId":"nova_pack_1","bundleItemList":[
      {"bundleItemId":"nova_pack_1.0.#item.9999"},{"bundleItemId":"nova_pack_1.1.#item.NovaHeadbang"}]}]}]})";
  struct Case {
    const char* what;
    std::string catalogue;
    size_t rows;
  };
  const Case cases[] = {{"no catalogue", R"({"bundlePackQueueList":[]})", 4}, {"bad entries", badPacks, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PackShopScene s({{"iap_bundle_details", c.catalogue}});
    IAPShopUiController& shop = s.OpenFromMenu();
    ASSERT_TRUE(shop.IsShown());
    EXPECT_EQ(shop.ShopScroller->Rows().size(), c.rows);
    if (c.catalogue != badPacks) continue;
    SingleRow* bob = s.Row(shop, "bob_pack_1");
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->Price->text(), "0/3");
    EXPECT_FALSE(bob->ResourceObject->ActiveSelf());
    SingleRow* nova = s.Row(shop, "nova_pack_1");
    ASSERT_TRUE(nova);
    EXPECT_FALSE(nova->AdIcon->ActiveSelf());
    EXPECT_EQ(nova->Price->text(), "");
    nova->SelfButton->onClick.Raise();
    s.ads->Pump(4);
    EXPECT_TRUE(InventoryManager::Instance->GetItem(ItemId::NovaHeadbang)->IsItemLocked());
    EXPECT_EQ(PackShopScene::Count("iap_rewarded_progress "), 0) << "no ad for a row without a price";
  }
}

}  // namespace
}  // namespace pruxa::test
