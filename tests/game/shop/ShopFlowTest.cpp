// The shop's openings and cards on small catalogues: where a forced landing goes, the tabs each layout shows,
// the analytics of an opening, a second opening while open, the card states and the grid's pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PublisherSdk.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/shop/screen/ShopItemController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

using T = ItemType;
using R = RareType;
using State = ShopItemController::ShopItemViewState;

// One QUEEN item per type that a landing can be forced to, each still to win.
ShopItems QueenCatalogue() {
  // The CUTE skin and heel are free defaults; the QUEEN rows decide where a landing goes. Bags,
  // hats and bracelets each have one, so the shared accessory page and the separated pages can be
  // told apart.
  ShopItems s;
  s.items = {
      {ItemId::Emma, T::SKIN, R::CUTE, "gem_0", true, 0, ModelId::Emma},
      {ItemId::EmmaGinger, T::SKIN, R::QUEEN, "ad_2", true, 0, ModelId::Emma},
      {ItemId::ShopItem_13, T::HEELS, R::CUTE, "gem_0"},
      {ItemId::ShopItem_15, T::HEELS, R::QUEEN, "ad_3"},
      {ItemId::ShopItem_16, T::HEELS, R::QUEEN, "iap_pack"},  // priced otherwise: never a landing's reason
      {ItemId::ShopItem_304, T::NECKLACE, R::QUEEN, "ad_2"},
      {ItemId::ShopItem_305, T::HATS, R::QUEEN, "ad_2"},
      {ItemId::ShopItem_19, T::BAGS, R::QUEEN, "ad_2"},
      {ItemId::ShopItem_306, T::BRACELETS, R::QUEEN, "ad_2"},
  };
  return s;
}

// In the shared layout heels fall to skins, then to the accessories, which open as NECKLACE even
// when just a bag is left. In the separated layout the search goes necklaces, bags, then bracelets
// as the last resort, so a lone hat still ends on BRACELETS. Forcing is dropped in one row: shared
// skins with nothing left.
TEST(ShopFlow, ForcedLandingPageByWhatIsLeftToWin) {
  const struct {
    const char* name;
    bool separated;
    T requested;
    std::set<T> left;  // types with a QUEEN item still locked
    T page;
    bool forced;  // the QUEEN section stays forced
  } cases[] = {
      {"requested page has one", false, T::HEELS, {T::HEELS}, T::HEELS, true},
      {"heels fall to skins", false, T::HEELS, {T::SKIN, T::NECKLACE}, T::SKIN, true},
      {"heels fall to the shared accessories", false, T::HEELS, {T::BAGS}, T::NECKLACE, true},
      {"heels with nothing: shared pick is skin", false, T::HEELS, {}, T::SKIN, true},
      {"other page with nothing: skins", false, T::NECKLACE, {T::HEELS}, T::SKIN, true},
      {"skins fall to the shared accessories", false, T::SKIN, {T::HATS}, T::NECKLACE, true},
      {"skins fall to heels", false, T::SKIN, {T::HEELS}, T::HEELS, true},
      {"skins with nothing: a plain opening", false, T::SKIN, {}, T::SKIN, false},
      {"separated: skins fall to necklaces", true, T::SKIN, {T::NECKLACE, T::BAGS}, T::NECKLACE, true},
      {"separated: then bags", true, T::SKIN, {T::BAGS}, T::BAGS, true},
      {"separated: hats are not looked at", true, T::SKIN, {T::HATS}, T::BRACELETS, true},
      {"separated: skins with nothing go to bracelets", true, T::SKIN, {}, T::BRACELETS, true},
      {"separated: heels fall to the pick", true, T::HEELS, {T::BAGS}, T::BAGS, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per row, since both the unlocks and the layout switch would otherwise leak into
    // the next one.
    engine::test::HeadlessWorld hw;
    ShopInventory inv(QueenCatalogue(), {{"is_seperated_enable", c.separated ? "true" : "false"}});
    // The list is complete before the first unlock, so the filter does not look at states this
    // loop is changing.
    for (ItemSerializable* item : inv.inventory->GetItemListWhere([](const ItemSerializable& i) {
           return i.GetRareType() == R::QUEEN && i.IsItemLocked();
         }))
      if (!c.left.contains(item->GetItemType())) item->Unlock(true, false, false, -1);
    // A bare manager without the shop's scene is enough, because the test asks for the page choice
    // and opens nothing.
    ShopManager* shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    // Forcing is switched on before the choice, because SelectItemPage may clear it again; the
    // last two checks read what is left of it.
    shop->SetLockedViewABVariables(true, R::QUEEN);
    // Compared by enum name, so a failure prints page names instead of numbers.
    EXPECT_EQ(engine::EnumName(shop->SelectItemPage(c.requested)), engine::EnumName(c.page));
    EXPECT_EQ(shop->IsLockedItemSectionView(), c.forced);
    EXPECT_EQ(shop->GetForceRareType(), c.forced ? R::QUEEN : R::EMPTY);
  }
}

// By default PET has a tab and ROOM has none. Turning pets off removes the first, and the
// simplified layout adds the second while keeping PET.
TEST(ShopFlow, StandardLeftColumnShowsPetAndRoomOnlyWhenTheirSwitchesAreOn) {
  const struct {
    const char* name;
    std::vector<std::pair<RemoteKey, std::string>> remote;
    std::set<T> shown;
  } cases[] = {
      {"defaults", {}, {T::SKIN, T::HEELS, T::NECKLACE, T::PET}},
      {"pets off", {{RemoteKey::PETS_ENABLED, "false"}}, {T::SKIN, T::HEELS, T::NECKLACE}},
      {"simplified", {{RemoteKey::IS_V2_SIMPLIFIED, "true"}}, {T::SKIN, T::HEELS, T::NECKLACE, T::PET, T::ROOM}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings go in with the scene's construction, so they are in place before the shop is
    // shown.
    WardrobeScene s(c.remote);
    UiLocator::GetUi<ModelsPageUiProvider>()->ShowStandard();
    s.hw.Step();
    std::set<T> shown;
    // A tab under a hidden parent counts as not shown, which tells the layouts apart. The set also
    // folds buttons that share a page id into one entry.
    for (const auto& ref : ShopManager::Instance->PageButtons()->Buttons())
      if (ref && ref->gameObject()->ActiveInHierarchy()) shown.insert(ref->GetShopPageId());
    EXPECT_EQ(shown, c.shown);
  }
}

// The analytics events queued, by name, from the `from`-th on.
std::vector<std::string> Events(size_t from = 0) {
  // An event is its name followed by a space and its details. Without a space find returns npos
  // and the whole string is kept.
  std::vector<std::string> names;
  const std::vector<std::string> all = AdHarness::Events();
  for (size_t i = from; i < all.size(); ++i) names.push_back(all[i].substr(0, all[i].find(' ')));
  return names;
}

TEST(ShopFlow, OpeningsSendTheirEventsInOrderAndASecondOpeningDoesNothing) {
  WardrobeScene s;
  AdHarness ads(s.hw);
  ModelsPageUiProvider* page = UiLocator::GetUi<ModelsPageUiProvider>();
  // The number of events so far serves as a mark: a later Events(mark) returns just what was
  // queued since. It is taken anew before each step of the test.
  size_t mark = Events().size();
  page->ShowStandard();
  s.hw.Step();
  // A plain opening queues shop_open twice, unlike the landing further down, which queues
  // shop_land and a single shop_open.
  EXPECT_EQ(Events(mark), (std::vector<std::string>{"shop_open", "shop_open"}));

  // A tab chosen by the program is silent; the player's tap on one is reported.
  mark = Events().size();
  ShopManager::Instance->InternalPageClick(T::HEELS);
  EXPECT_TRUE(Events(mark).empty());
  // The tap also moves the shop from HEELS back to SKIN, so the ignored landing on HEELS below
  // would be noticed if it changed the page.
  for (const auto& ref : ShopManager::Instance->PageButtons()->Buttons())
    if (ref && ref->GetShopPageId() == T::SKIN) ref->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(Events(mark), (std::vector<std::string>{"shop_page"}));

  // While open, a landing changes nothing and keeps no continuation.
  int ran = 0;
  mark = Events().size();
  // Called while the shop is open: no event, no page change, and the callback must be dropped and
  // not saved for the next exit.
  page->ShowWithLand([&ran] { ++ran; }, T::HEELS, true);
  page->ShowStandard();
  EXPECT_TRUE(Events(mark).empty());
  EXPECT_EQ(ShopManager::Instance->ShownSection()->ItemType, T::SKIN);
  mark = Events().size();
  page->Canvas()->ExitButton->onClick.Raise();
  // Gives the closing time to finish before the page is asked whether it is shown.
  s.hw.StepSeconds(0.5f);
  // Still 0 after the exit, which proves that the callback of the ignored landing was not kept.
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(page->IsShown());
  const std::vector<std::string> closing = Events(mark);
  // Looked up rather than compared as a list, so other events may be queued while closing.
  EXPECT_NE(std::find(closing.begin(), closing.end(), "shop_close"), closing.end());

  // A landing: its own event, then the timed opening; its exit runs the continuation once, menu hidden.
  mark = Events().size();
  // The same call as before, now with the shop closed, so this time the landing and its callback
  // take effect.
  page->ShowWithLand([&ran] { ++ran; }, T::HEELS, false);
  s.hw.Step();
  EXPECT_EQ(Events(mark), (std::vector<std::string>{"shop_land", "shop_open"}));
  EXPECT_EQ(ShopManager::Instance->ShownSection()->ItemType, T::HEELS);
  page->Canvas()->ExitButton->onClick.Raise();
  s.hw.StepSeconds(0.5f);
  EXPECT_EQ(ran, 1);
}

// A catalogue of nine heels in one section with every kind of card.
ShopItems CardCatalogue() {
  // The price text and the type together decide the card: free items start owned, gem prices wait
  // for the random unlock, ad prices are won by watching, and an iap_pack price can be paid by
  // videos for a pet but not for a necklace.
  ShopItems s;
  s.items = {
      {ItemId::Emma, T::SKIN, R::CUTE, "gem_0", true, 0, ModelId::Emma},
      {ItemId::ShopItem_13, T::HEELS, R::CUTE, "gem_0"},
      {ItemId::ShopItem_14, T::HEELS, R::CUTE, "gem_600"},
      {ItemId::ShopItem_15, T::HEELS, R::CUTE, "ad_3"},
      {ItemId::ShopItem_16, T::HEELS, R::CUTE, "gem_600"},
      {ItemId::ShopItem_17, T::HEELS, R::CUTE, "gem_600"},
      {ItemId::ShopItem_18, T::HEELS, R::CUTE, "gem_600"},
      {ItemId::ShopItem_19, T::HEELS, R::CUTE, "gem_600"},
      {ItemId::ShopItem_20, T::HEELS, R::CUTE, "gem_600"},
      {ItemId::ShopItem_21, T::HEELS, R::CUTE, "gem_600"},
      {ItemId::DefaultPet, T::PET, R::CUTE, "gem_0"},
      {ItemId::DogBlack, T::PET, R::QUEEN, "iap_pack__2"},  // a pet for money or videos
      {ItemId::ShopItem_302, T::NECKLACE, R::CUTE, "iap_pack__2"},
  };
  return s;
}

// Pairs each price and ownership with its card state, then wears another heel to see both cards
// change.
TEST(ShopFlow, CardStatesByLockPriceAndWhatIsWorn) {
  engine::test::HeadlessWorld hw;
  ShopInventory inv(CardCatalogue(), {});
  InventoryManager& inventory = *inv.inventory;
  ItemSerializable& owned = *inventory.GetItem(ItemId::ShopItem_14);
  // Unlocks without wearing, which separates UNLOCKED from SELECTED for this heel.
  owned.Unlock(true, false, false, -1);
  const struct {
    ItemId id;
    State state;
  } cases[] = {
      {ItemId::ShopItem_13, State::SELECTED},      // the worn default heel
      {ItemId::ShopItem_14, State::UNLOCKED},      // owned, not worn
      {ItemId::ShopItem_15, State::LOCKED_REWARDED},
      {ItemId::ShopItem_16, State::LOCKED},        // gems: won by the random unlock
      {ItemId::DogBlack, State::LOCKED_REWARDED},  // a pet's videos
      {ItemId::ShopItem_302, State::LOCKED},       // only pets pay such a price by videos
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.id));
    EXPECT_EQ(ShopItemController::StateOf(inventory.GetItem(c.id)), c.state);
  }
  // A null item is valid input and gives EMPTY, the state of the blank cards that fill up a page.
  EXPECT_EQ(ShopItemController::StateOf(nullptr), State::EMPTY);
  // One heel is worn at a time, so selecting this one sends the default heel back to UNLOCKED
  // without any call on it.
  owned.SelectItem(true, false);
  EXPECT_EQ(ShopItemController::StateOf(&owned), State::SELECTED);
  EXPECT_EQ(ShopItemController::StateOf(inventory.GetItem(ItemId::ShopItem_13)), State::UNLOCKED);
}

TEST(ShopFlow, NineItemsMakeTwoPagesAndJumpsStayOnThem) {
  WardrobeScene s;
  UiLocator::GetUi<ModelsPageUiProvider>()->ShowStandard();
  s.hw.Step();
  ShopManager* shop = ShopManager::Instance.Get();
  SectionGridController* grid = shop->SectionGrid.Get();
  // Lives on this test's stack and is lent to the grid by pointer, so the grid has to be reset
  // before the test returns.
  ShopSectionData section(T::HEELS, R::CUTE, SectionGridOfferType::REGULAR, 600);
  std::vector<ItemSerializable*> heels = InventoryManager::Instance->GetItemListWhere(
      [](const ItemSerializable& i) { return i.GetItemType() == T::HEELS; });
  ASSERT_GE(heels.size(), 9u);
  // Exactly nine are added even if the scene has more heels, because the page count and the card
  // counts depend on it.
  for (size_t i = 0; i < 9; ++i) section.AddItemSerializableList(*heels[i]);
  grid->Initialize(InventoryManager::Instance.Get(), &section, false);
  s.hw.Step();
  // Nine items at eight cards a page round up to two pages.
  EXPECT_EQ(grid->GetPageCount(), 2);
  // Past the last page, index 1, so the jump is held there; the -1 further down is held at page 0
  // in the same way.
  grid->OpenShopItemCellView(5);
  s.hw.Step();
  EXPECT_EQ(grid->ActivePage(), 1);
  SectionGridCellView* last = grid->GetActiveCellView();
  ASSERT_NE(last, nullptr);
  int empty = 0, bound = 0;
  // Each card bumps one of the two counters. The last page holds the ninth item, so 1 bound and 7
  // empty make up the eight cards.
  for (ShopItemController* card : last->Cards()) (card->ViewState == State::EMPTY ? empty : bound)++;
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(empty, 7);
  grid->OpenShopItemCellView(-1);
  s.hw.Step();
  EXPECT_EQ(grid->ActivePage(), 0);
  grid->ResetScrollView();  // the section is the test's
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// A card of its own, as the grid's cell view holds it.
ShopItemController* LooseCard(InventoryManager& inventory, ItemSerializable* item) {
  // The object belongs to the world, so the returned card is good while that world lives. Its
  // button is added too, since the tests tap the card through it.
  engine::GameObject* go = engine::GameObject::Create("Card");
  go->AddComponent<engine::Button>();
  auto* card = go->AddComponent<ShopItemController>();
  card->Initialize(&inventory, item);
  return card;
}

std::vector<std::string> PetEvents() {
  std::vector<std::string> pets;
  for (const std::string& e : AdHarness::Events())
    if (e.rfind("pet_", 0) == 0) pets.push_back(e.substr(0, e.find(' ')));
  return pets;
}

// Only a finished ad may count towards the price, and the card's button has to work again after
// each of the outcomes.
TEST(ShopCards, RewardedTapCreditsTheTappedItemForEachOutcome) {
  const struct {
    const char* name;
    AdOutcome outcome;
    int watched;  // the tapped heel's ads after the show
  } cases[] = {
      {"finished", AdOutcome::Finished, 1},
      {"skipped", AdOutcome::Skipped, 0},
      {"failed", AdOutcome::Failed, 0},
      {"not ready", AdOutcome::NotReady, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::HeadlessWorld hw;
    ShopInventory inv(CardCatalogue(), {});
    AdHarness ads(hw);
    // With a price of three ads, one finished ad brings the count to 1 and leaves the heel locked,
    // so the count can be read without an unlock in the way.
    ItemSerializable* heel = inv.inventory->GetItem(ItemId::ShopItem_15);  // three ads
    ShopItemController* card = LooseCard(*inv.inventory, heel);
    ASSERT_EQ(card->ViewState, State::LOCKED_REWARDED);
    ads.NextRewarded(c.outcome);
    card->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    ads.Pump(4);
    EXPECT_EQ(heel->GetCost().GetCurrentAdCount(), c.watched);
    EXPECT_TRUE(card->gameObject()->GetComponent<engine::Button>()->IsInteractable()) << "the card is tappable again";
  }
}

// The credit has to follow the item captured at the tap. Reading the card's binding when the ad
// ends would credit `other` instead.
TEST(ShopCards, ACardReboundDuringTheAdCreditsTheItemTapped) {
  engine::test::HeadlessWorld hw;
  ShopInventory inv(CardCatalogue(), {});
  AdHarness ads(hw);
  ItemSerializable* heel = inv.inventory->GetItem(ItemId::ShopItem_15);
  ItemSerializable* other = inv.inventory->GetItem(ItemId::ShopItem_16);
  ShopItemController* card = LooseCard(*inv.inventory, heel);
  // A held ad stays open until CompleteLast, which leaves room to rebind the card in between.
  ads.NextRewarded(AdOutcome::Held);
  card->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
  // Lets the request get going before the card changes hands; without this step the rebinding
  // would not happen during the ad.
  ads.Pump();
  card->Initialize(inv.inventory, other);  // scrolled away and reused while the ad plays
  engine::PublisherSdk::CompleteLast();
  ads.Pump(4);
  EXPECT_EQ(heel->GetCost().GetCurrentAdCount(), 1);
  // The card shows this item when the ad ends, yet nothing may be counted for it.
  EXPECT_EQ(other->GetCost().GetCurrentAdCount(), 0);
}

TEST(ShopCards, APetWonByItsLastAdIsWornAndReportedInOrder) {
  engine::test::HeadlessWorld hw;
  ShopItems items = CardCatalogue();
  // One ad is the whole price, so the first finished one wins the pet. The row is added before
  // ShopInventory is built, because the catalogue is written out at construction.
  items.items.push_back({ItemId::CatBlack, T::PET, R::QUEEN, "ad_1"});
  ShopInventory inv(items, {});
  AdHarness ads(hw);
  ItemSerializable* cat = inv.inventory->GetItem(ItemId::CatBlack);
  ShopItemController* card = LooseCard(*inv.inventory, cat);
  ASSERT_EQ(card->ViewState, State::LOCKED_REWARDED);
  ads.NextRewarded(AdOutcome::Finished);
  card->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
  ads.Pump(4);
  EXPECT_FALSE(cat->IsItemLocked());
  EXPECT_EQ(card->ViewState, State::SELECTED) << "redrawn by the item's change";
  // The order matters here: both events for the watched ad come before the two for the collected
  // pet.
  EXPECT_EQ(PetEvents(), (std::vector<std::string>{"pet_watched_rewarded", "pet_watched_rewarded_shop",
                                                   "pet_collected_shop", "pet_collected"}));
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// A newly worn item off the grid's page reopens its page; one on the page, or an item taken off, does not.
TEST(ShopFlow, WearingFollowsTheGridOnlyWhenTheItemIsOffItsPage) {
  WardrobeScene s;
  UiLocator::GetUi<ModelsPageUiProvider>()->ShowStandard();
  s.hw.Step();
  ShopManager* shop = ShopManager::Instance.Get();
  SectionGridController* grid = shop->SectionGrid.Get();
  ASSERT_EQ(shop->ShownSection()->ItemType, T::SKIN);
  // A refresh is recognised by its log line. The count runs from the start of the scene, so 0
  // below also means that the opening itself logged none.
  const auto refreshes = [&s] { return s.hw.log().Count(engine::LogLevel::Info, "[SHOP_MANAGER] ShopRefresh"); };

  ItemSerializable* onPage = nullptr;
  for (ItemSerializable* item : shop->ShownSection()->GetItemSerializableList())
    if (grid->IsItemViewShown(item->GetItemId()) && ShopItemController::StateOf(item) != State::SELECTED) {
      onPage = item;
      break;
    }
  ASSERT_NE(onPage, nullptr);
  onPage->UnlockAndSelectItem(true, -1);
  s.hw.Step();
  EXPECT_EQ(refreshes(), 0) << "the worn card is on screen already";
  EXPECT_EQ(shop->ShownSection()->ItemType, T::SKIN);

  ItemSerializable* heel = nullptr;
  // The shop is on SKIN, so a heel is certain to be off the page. A locked one makes this a newly
  // won item.
  for (ItemSerializable* item : shop->GetShopSectionData(T::HEELS, R::STAR)->GetItemSerializableList())
    if (item->IsItemLocked()) {
      heel = item;
      break;
    }
  ASSERT_NE(heel, nullptr);
  heel->UnlockAndSelectItem(true, -1);
  s.hw.Step();
  // One refresh for one worn item: the shop moves to the heel's type and rarity, and the page that
  // opens contains it.
  EXPECT_EQ(refreshes(), 1);
  EXPECT_EQ(shop->ShownSection()->ItemType, T::HEELS);
  EXPECT_EQ(shop->ShownSection()->RareType, R::STAR) << "the worn item's rarity";
  EXPECT_TRUE(grid->IsItemViewShown(heel->GetItemId()));
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// The no-hat card stands for "no accessory" on the shared accessory page: worn only while every accessory is
// empty; on the separated pages it is simply the worn hat.
TEST(ShopCards, TheNoHatCardIsWornOnlyWhileNoAccessoryIs) {
  // A worn necklace takes SELECTED away from the no-hat card in the shared layout alone; the
  // separated rows stay SELECTED, since the hat slot itself is untouched.
  const struct {
    bool separated;
    bool necklaceOn;
    State state;
  } cases[] = {
      {false, false, State::SELECTED},
      {false, true, State::UNLOCKED},
      {true, false, State::SELECTED},
      {true, true, State::SELECTED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.separated ? "separated" : "shared") + (c.necklaceOn ? ", necklace on" : ""));
    engine::test::HeadlessWorld hw;
    ShopItems items;
    // Each accessory type gets its free empty item, so no accessory is worn at the start; the
    // necklace for 600 gems is the one real accessory.
    items.items = {{ItemId::Emma, T::SKIN, R::CUTE, "gem_0", true, 0, ModelId::Emma},
                   {ItemId::ShopItem_13, T::HEELS, R::CUTE, "gem_0"},
                   {ItemId::ShopItem_000, T::HATS, R::CUTE, "gem_0"},
                   {ItemId::EmptyBag, T::BAGS, R::CUTE, "gem_0"},
                   {ItemId::EmptyNecklace, T::NECKLACE, R::CUTE, "gem_0"},
                   {ItemId::EmptyBracelet, T::BRACELETS, R::CUTE, "gem_0"},
                   {ItemId::ShopItem_302, T::NECKLACE, R::CUTE, "gem_600"}};
    ShopInventory inv(items, {{"is_seperated_enable", c.separated ? "true" : "false"}});
    ItemSerializable* hat = inv.inventory->GetItem(ItemId::ShopItem_000);
    ASSERT_NE(hat, nullptr);
    // Unlocks and wears the necklace in one call, without gems, so its price plays no part in the
    // result.
    if (c.necklaceOn) inv.inventory->GetItem(ItemId::ShopItem_302)->UnlockAndSelectItem(true, -1);
    EXPECT_EQ(ShopItemController::StateOf(hat), c.state);
  }
}

}  // namespace
}  // namespace pruxa::test
