// The bar under the shop's grid on the assembled game scene: which bar each section kind gets, its labels, the
// random unlock with its highlight hops, waits and payment, the toast without gems, a stale bar, and the
// watch-ad button's outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/core/GemManager.h"
#include "game/core/QuilmCore.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/shop/screen/SectionGridCellView.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopButtonBarController.h"
#include "game/shop/screen/ShopItemController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

using State = ShopItemController::ShopItemViewState;
// Sprite tag expected in the bar's price and reward texts. The toast for a short wallet uses
// another tag, so this constant does not fit there.
constexpr const char* kIcon = "<sprite=\"diamond_icon\" index=0>";
constexpr const char* kLinearCurve = "Test/ShopLinearCurve";

// Waits equal to their argument, past 1 too.
void RegisterLinearCurve() {
  // Both keys lie on y = x with slope 1, so the curve is a straight line up to 10. Ending it at 1
  // would not cover arguments such as 4/3, which the random unlock passes when three cards are
  // locked.
  engine::Resources::RegisterAsset<AnimationCurveAsset>(kLinearCurve, [] {
    auto curve = std::make_unique<AnimationCurveAsset>();
    curve->Curve.keys = {{0, 0, 1, 1}, {10, 10, 1, 1}};
    return curve;
  });
}

// The shop opened from the main menu's MODELS button, on the HEELS page.
struct ShopBar {
  // Built before the constructor's body runs; the pointers below are borrowed from this scene and
  // are valid as long as it lives.
  WardrobeScene s;
  ShopManager* shop = nullptr;
  SectionGridController* grid = nullptr;
  ShopButtonBarController* bar = nullptr;

  // Goes through the real buttons, so the shop is in the state a player would reach. The half
  // seconds let the opening and then the page change settle before the grid and its bar are picked
  // up.
  ShopBar() {
    IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
    intro->ModelsPageButton->onClick.Raise();
    s.hw.StepSeconds(0.5f);
    shop = ShopManager::Instance.Get();
    for (const auto& ref : shop->PageButtons()->Buttons())
      if (ref && ref->GetShopPageId() == ItemType::HEELS) ref->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    s.hw.StepSeconds(0.5f);
    grid = shop->SectionGrid.Get();
    bar = grid->ButtonBarController.Get();
  }

  // Dereferences the shown section, so the shop has to be open with a page chosen.
  ShopSectionData& Section() { return *shop->ShownSection(); }
  // Page 0 of the section on screen keeps `locked` locked items; the others of the page are owned.
  std::vector<ItemSerializable*> KeepLockedOnFirstPage(size_t locked) {
    // The result can be shorter than `locked` when the page has too few suitable items, which is
    // why callers assert its size before relying on it.
    std::vector<ItemSerializable*> page, kept;
    const auto& items = Section().GetItemSerializableList();
    // Eight cards make a page, so later items are left as they are.
    for (size_t i = 0; i < items.size() && i < 8; ++i) page.push_back(items[i]);
    for (ItemSerializable* item : page) {
      // Being locked is not enough to be kept: an item won by watching ads is locked too, but its
      // state is not LOCKED and the random unlock would not count it. Such items are unlocked like
      // the surplus ones.
      if (kept.size() < locked && item->IsItemLocked() && StateOf(item) == State::LOCKED)
        kept.push_back(item);
      else if (item->IsItemLocked())
        item->Unlock(true, false, false, -1);
    }
    // Reopening the page rebuilds the cards and the bar from the new states; unlocking items alone
    // leaves the bar as it was.
    grid->OpenShopItemCellView(0);
    s.hw.Step();
    return kept;
  }
  static State StateOf(ItemSerializable* item) { return ShopItemController::StateOf(item); }
  bool ShopTakesInput() const { return shop->ShopObject->GetComponent<engine::CanvasGroup>()->Interactable(); }
  // AddGem takes a difference, so the target is turned into one: going from 600 to 10 adds -590.
  void SetGems(int gems) { GemManager::AddGem(gems - GemManager::GetGemCount(), 0); }
  bool Shown(const engine::Ref<engine::GameObject>& go) const { return go && go->ActiveSelf(); }
  // The highlighted card of the page on screen, or -1.
  int Highlighted() const {
    // Needs a cell view for the page on screen, so it cannot be called after the grid has been
    // reset.
    SectionGridCellView* view = grid->GetActiveCellView();
    const std::vector<ShopItemController*> cards = view->Cards();
    for (size_t i = 0; i < cards.size(); ++i)
      if (cards[i]->RandomHighlightImage->gameObject()->ActiveSelf()) return static_cast<int>(i);
    return -1;
  }
};

// A type with no entry in the active state reads as EMPTY, so a comparison fails plainly instead
// of crashing.
ItemId Worn(ItemType type) {
  UserActiveGameState state = InventoryManager::Instance->GetUserActiveGameState();
  ItemInfo* info = InventoryUtility::GetItemTypeState(state, type);
  return info ? info->itemId : ItemId::EMPTY;
}

// The transactions sent so far, as "type amount source".
std::vector<std::string> Transactions() {
  // Filters the request queue by the transaction path and flattens each body into one comparable
  // string. A missing field becomes an empty string or 0, so a transaction without a source ends
  // in a space. Without a core the list is empty.
  std::vector<std::string> out;
  if (QuilmCore* core = QuilmCore::Instance.Get())
    for (const QuilmRequest& request : core->Queue())
      if (request.url.find(QuilmCore::kTransactionPath) != std::string::npos) {
        auto r = nlohmann::json::parse(request.data);
        out.push_back(r.value("type", "") + " " + std::to_string(r.value("amount", 0)) + " " + r.value("source", ""));
      }
  return out;
}

TEST(ShopButtonBar, EachSectionKindGetsItsBar) {
  ShopBar b;
  // The cases below overwrite the section's kind, so the test first makes sure that it begins as a
  // regular one.
  ASSERT_EQ(b.Section().SectionGridOfferType, SectionGridOfferType::REGULAR);
  b.KeepLockedOnFirstPage(2);
  // The full bar: the price with the gem icon first, the term second; the ad reward with a plus.
  ASSERT_TRUE(b.Shown(b.bar->ButtonHolder));
  EXPECT_FALSE(b.bar->MaxLevelButton->gameObject()->ActiveSelf());
  const auto buyTexts = b.bar->BuyButton->gameObject()->GetComponentsInChildren<engine::Text>(true);
  ASSERT_GE(buyTexts.size(), 2u);
  EXPECT_EQ(buyTexts[0]->text(), std::string(kIcon) + " " + std::to_string(b.Section().SectionCost));
  EXPECT_EQ(buyTexts[1]->text(), "UNLOCK RANDOM");
  const auto adTexts = b.bar->WatchAdButton->gameObject()->GetComponentsInChildren<engine::Text>(true);
  EXPECT_EQ(adTexts.at(0)->text(), std::string("+") + kIcon + " 150");

  // Each row names the one panel its section kind should show, as a pointer to member. A null
  // panel matches none of the five compared below, so all of them must then be hidden.
  const struct {
    const char* name;
    SectionGridOfferType kind;
    bool allOwned;
    engine::Ref<engine::GameObject> ShopButtonBarController::*panel;  // null: the max bar
  } cases[] = {
      {"special", SectionGridOfferType::SPECIAL, false, &ShopButtonBarController::SpecialInfoHolder},
      {"rewarded", SectionGridOfferType::REWARDED, false, &ShopButtonBarController::RewardedInfoHolder},
      {"pet", SectionGridOfferType::PET, false, &ShopButtonBarController::PetInfoHolder},
      {"regular, all owned", SectionGridOfferType::REGULAR, true, nullptr},
  };
  // The kind is changed on the shop's own section and not on a copy, so it is saved here and put
  // back after the cases.
  const SectionGridOfferType kept = b.Section().SectionGridOfferType;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    b.Section().SectionGridOfferType = c.kind;
    // Owning the whole page cannot be undone within this scene, so the row that needs it stands
    // last.
    if (c.allOwned) b.KeepLockedOnFirstPage(0);
    b.grid->InitializeShopButtonBarData();
    for (auto member : {&ShopButtonBarController::SpecialInfoHolder, &ShopButtonBarController::RewardedInfoHolder,
                        &ShopButtonBarController::PetInfoHolder, &ShopButtonBarController::OtherInfoHolderOne,
                        &ShopButtonBarController::OtherInfoHolderTwo})
      EXPECT_EQ(b.Shown(b.bar->*member), member == c.panel);
    // The max bar is the ordinary button holder with the max button showing in it, hence the same
    // condition for both.
    EXPECT_EQ(b.Shown(b.bar->ButtonHolder), c.panel == nullptr);
    EXPECT_EQ(b.bar->MaxLevelButton->gameObject()->ActiveSelf(), c.panel == nullptr);
    if (!c.panel) {
      EXPECT_FALSE(b.bar->MaxLevelButton->Interactable()) << "the max button is not tappable";
    }
  }
  b.Section().SectionGridOfferType = kept;

  // No cell view for the page on screen: reported, and the max bar.
  b.grid->ResetScrollView();
  b.grid->InitializeShopButtonBarData();
  b.s.hw.ExpectLog(engine::LogLevel::Error, "[VURN] activeCellView=NULL 0 HEELS CUTE");
  EXPECT_TRUE(b.bar->MaxLevelButton->gameObject()->ActiveSelf());
}

TEST(ShopButtonBar, RandomUnlockHopsEightTimesThenUnlocksAndChargesOneLockedCard) {
  ShopBar b;
  AdHarness analytics(b.s.hw);  // keeps the transactions
  RegisterLinearCurve();
  const std::vector<ItemSerializable*> locked = b.KeepLockedOnFirstPage(3);
  ASSERT_EQ(locked.size(), 3u);
  SectionGridCellView* view = b.grid->GetActiveCellView();
  // The view's own count has to agree with the items kept, since the waits are divided by the
  // number of locked cards.
  ASSERT_EQ(view->CollectShopItemViews(State::LOCKED).size(), 3u);
  // Swaps in the linear curve before the press, so each wait can be computed from the hop number.
  view->RandomOpenAnimation = kLinearCurve;
  const int cost = b.Section().SectionCost;
  ASSERT_EQ(cost, 600);
  // Exactly the price, so a single charge leaves 0 gems and a missing or doubled one would show.
  b.SetGems(cost);
  // A fixed seed makes the hops repeat from run to run; the checks below name no particular card
  // and would hold for other seeds too.
  engine::Random::InitState(7);
  // Counted before the press, so that transactions sent while the scene was set up are left out of
  // the comparison.
  const size_t sent = Transactions().size();

  b.bar->BuyButton->onClick.Raise();
  EXPECT_FALSE(b.ShopTakesInput()) << "no input while the highlight runs";
  struct Hop {
    int card;
    double at;
  };
  std::vector<Hop> hops;
  double t = 0;
  const auto pending = [&locked] { return std::all_of(locked.begin(), locked.end(), [](ItemSerializable* i) { return i->IsItemLocked(); }); };
  // Stops at the first unlock. The 15 seconds of frames bound a run in which no card is won; the
  // seven waits between hops take about 7 s, (0 + 1 + ... + 6) / 3.
  for (int frame = 0; frame < 60 * 15 && pending(); ++frame) {
    // Sampled before the step, so a highlight lit within the press itself is recorded at time 0.
    const int lit = b.Highlighted();
    // A hop is noted when the lit card changes. Two hops running on one card would merge into one
    // entry, and the count of eight would then fail.
    if (lit >= 0 && (hops.empty() || hops.back().card != lit)) hops.push_back({lit, t});
    b.s.hw.Step();
    t += engine::test::HeadlessWorld::kFrame;
  }
  // Eight hops (a page of eight cards), never twice running on one card, each after the curve's wait at
  // hop / locked count: 0, 1/3, ... 6/3 s (a zero wait still takes a frame).
  ASSERT_EQ(hops.size(), 8u);
  for (size_t i = 1; i < hops.size(); ++i) {
    EXPECT_NE(hops[i].card, hops[i - 1].card);
    // For i = 1 the wait is 0 and the floor of one frame, 1/60 s, applies; for i = 4 it is 1 s.
    // Two and a half frames of tolerance absorb the sampling by whole frames.
    const double wait = static_cast<double>(i - 1) / 3.0;
    EXPECT_NEAR(hops[i].at - hops[i - 1].at, std::max(wait, 1.0 / 60.0), 2.5 / 60.0) << "hop " << i;
  }
  for (const Hop& hop : hops) {
    // The recorded index is turned back into an item through the card's binding, which works
    // because the page has not changed since the hops.
    const ItemSerializable* item = view->Cards()[static_cast<size_t>(hop.card)]->GetBinding();
    EXPECT_TRUE(std::find(locked.begin(), locked.end(), item) != locked.end()) << "only locked cards light up";
  }
  const auto won = std::count_if(locked.begin(), locked.end(), [](ItemSerializable* i) { return !i->IsItemLocked(); });
  EXPECT_EQ(won, 1);
  ItemSerializable* item = *std::find_if(locked.begin(), locked.end(), [](ItemSerializable* i) { return !i->IsItemLocked(); });
  EXPECT_EQ(Worn(ItemType::HEELS), item->GetItemId()) << "the won heel is worn";
  EXPECT_EQ(GemManager::GetGemCount(), 0);
  EXPECT_TRUE(b.ShopTakesInput());
  EXPECT_EQ(b.Highlighted(), -1);
  const std::vector<std::string> all = Transactions();
  ASSERT_EQ(all.size(), sent + 1);
  // Spending is reported as a negative amount, with the won item's enum name as the source.
  EXPECT_EQ(all.back(), "ig_shop_item -600 " + engine::EnumName(item->GetItemId()));
  b.s.hw.ExpectLog(engine::LogLevel::Info, "[SECTION_GRID] Gem Decrease 600");
  // The bar shows the next price and still offers the two locked cards left.
  const auto buyTexts = b.bar->BuyButton->gameObject()->GetComponentsInChildren<engine::Text>(true);
  // Compared with the section's cost read after the purchase, so the test does not assume that the
  // price stays at 600.
  EXPECT_EQ(buyTexts[0]->text(), std::string(kIcon) + " " + std::to_string(b.Section().SectionCost));
  EXPECT_TRUE(b.Shown(b.bar->ButtonHolder));
  EXPECT_FALSE(b.bar->MaxLevelButton->gameObject()->ActiveSelf());
}

TEST(ShopButtonBar, OneLockedCardIsUnlockedAtOnceAndAShortWalletGetsTheToast) {
  ShopBar b;
  const std::vector<ItemSerializable*> locked = b.KeepLockedOnFirstPage(1);
  ASSERT_EQ(locked.size(), 1u);
  // One gem short of the price, the nearest case that must still be refused: no unlock, no charge
  // and no lasting input block.
  b.SetGems(599);
  b.bar->BuyButton->onClick.Raise();
  b.s.hw.Step();
  EXPECT_TRUE(locked[0]->IsItemLocked());
  EXPECT_EQ(GemManager::GetGemCount(), 599);
  EXPECT_TRUE(b.ShopTakesInput());
  auto* toast = UiLocator::GetUi<HoveringTextCanvasController>();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsRunning());
  EXPECT_EQ(toast->HoveringText->text(), "YOU NEED MORE <sprite=\"Gem\" index=0>");

  // With a single locked card there is nothing to choose between, so the checks follow the press
  // without a step in between.
  b.SetGems(600);
  b.bar->BuyButton->onClick.Raise();  // no highlight: unlocked in the press
  EXPECT_FALSE(locked[0]->IsItemLocked());
  EXPECT_EQ(Worn(ItemType::HEELS), locked[0]->GetItemId());
  EXPECT_EQ(GemManager::GetGemCount(), 0);
  EXPECT_TRUE(b.ShopTakesInput());
  EXPECT_TRUE(b.bar->MaxLevelButton->gameObject()->ActiveSelf()) << "nothing left to win on the page";
  EXPECT_FALSE(b.bar->MaxLevelButton->Interactable());
  EXPECT_TRUE(b.bar->WatchAdButton->gameObject()->ActiveInHierarchy()) << "the ad button stays on the max bar";
}

TEST(ShopButtonBar, AStaleBarWithNoLockedCardBuysNothingAndKeepsTheShopUsable) {
  ShopBar b;
  AdHarness analytics(b.s.hw);
  const std::vector<ItemSerializable*> locked = b.KeepLockedOnFirstPage(1);
  // The bar must still offer its buy button here, or the press further down would not test a stale
  // bar.
  ASSERT_TRUE(b.Shown(b.bar->ButtonHolder));
  locked[0]->Unlock(true, false, false, -1);  // won elsewhere: the bar does not follow until the page changes
  b.s.hw.Step();
  ASSERT_FALSE(b.bar->MaxLevelButton->gameObject()->ActiveSelf());
  // Far more than the price, so a refusal can only come from the lack of a locked card and not
  // from the wallet.
  b.SetGems(5000);
  const size_t sent = Transactions().size();
  b.bar->BuyButton->onClick.Raise();
  // Time enough for a highlight or a late charge to show itself if the press had wrongly started
  // one.
  b.s.hw.StepSeconds(2);
  EXPECT_EQ(GemManager::GetGemCount(), 5000);
  EXPECT_EQ(Transactions().size(), sent);
  EXPECT_TRUE(b.ShopTakesInput());
  EXPECT_TRUE(b.bar->MaxLevelButton->gameObject()->ActiveSelf()) << "the bar is rebuilt";
}

TEST(ShopButtonBar, WatchAdGivesItsGemsOnlyForAFinishedAd) {
  // Each outcome gets a scene of its own, so gems, queued events and button states do not carry
  // over from the previous row.
  const struct {
    const char* name;
    AdOutcome outcome;
    int gained;
  } cases[] = {
      {"finished", AdOutcome::Finished, 150},
      {"skipped", AdOutcome::Skipped, 0},
      {"failed", AdOutcome::Failed, 0},
      {"not ready", AdOutcome::NotReady, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopBar b;
    AdHarness ads(b.s.hw);
    b.KeepLockedOnFirstPage(2);
    b.SetGems(10);
    const size_t sent = Transactions().size();
    // Marks the end of the events queued so far; what follows it is taken as this press's doing.
    const size_t events = AdHarness::Events().size();
    // The outcome has to be set before the press, which is what asks for the ad.
    ads.NextRewarded(c.outcome);
    b.bar->WatchAdButton->onClick.Raise();
    ads.Pump(4);
    EXPECT_EQ(GemManager::GetGemCount(), 10 + c.gained);
    // Both buttons must come back after every outcome, including an ad that was never shown, or
    // the bar would be stuck.
    for (engine::Button* button : {b.bar->BuyButton.Get(), b.bar->WatchAdButton.Get()})
      EXPECT_TRUE(button->Interactable()) << "tappable again";
    const std::vector<std::string> all = Transactions();
    if (c.gained) {
      ASSERT_EQ(all.size(), sent + 1);
      // The trailing space is the empty source: this reward is not tied to an item.
      EXPECT_EQ(all.back(), "rw_shop_gem 150 ");
    } else {
      EXPECT_EQ(all.size(), sent);
    }
    // The request carries no parameter bag: its success event has no parameters at all.
    const std::vector<std::string> after = AdHarness::Events();
    const std::vector<std::string> mine(after.begin() + static_cast<std::ptrdiff_t>(events), after.end());
    // Whole-string equality, so an event with parameters behind "L1" would not count as this one.
    // The loop below also rules out such a variant for other success events.
    const bool succeeded = std::find(mine.begin(), mine.end(), "ShopGemClaim_success L1") != mine.end();
    EXPECT_EQ(succeeded, c.gained > 0);
    for (const std::string& e : mine) EXPECT_EQ(e.find("_success L1 "), std::string::npos) << e;
    b.s.hw.ExpectLog(engine::LogLevel::Info, "[SECTION_GRID] OnWatchAddButton");
  }
}

}  // namespace
}  // namespace pruxa::test
