/*
 * Drives the unlock offer through its claim and lose buttons and checks which item is unlocked,
 * what is left in the queue, where the player lands and when the completion callback runs. The
 * fixture builds the managers and screens in one headless world; a test then opens an offer,
 * presses a button with a chosen ad outcome and reads the result from the inventory, the queue
 * store and the screens. A landing screen holds the callback until the player leaves it, so tests
 * compare the completion count both before and after the exit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/RewardedDataStore.h"
#include "game/economy/IAPShopManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/UnlockUiController.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/chest/ChestFixture.h"

namespace pruxa::test {
namespace {

// The player leaves the shop by its exit button, which runs the landing's continuation.
void Leave(ModelsPageUiProvider& page) {
  // A missing canvas or button makes this a no-op. It may also be raised on a page that was never
  // shown, as the lose cases do, and must then not run the completion a second time.
  if (ShopCanvasController* canvas = page.Canvas(); canvas && canvas->ExitButton) canvas->ExitButton->onClick.Raise();
}

using Ids = std::vector<ItemId>;

// The unlock screen with its two buttons, the unlock queue "Liz, Nova" on a sleeping game manager, the models
// page, the pack shop and the ads.
class UnlockScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Build({}); }
  void TearDown() override {
    // The instance is static and outlives the fixture, so it is reset before the world that holds
    // the game manager goes away.
    GameManager::Instance = nullptr;
    // Remote values sit in a singleton too; left in place they would leak into the next test.
    RemoteConfig::GetInstance().Clear();
  }
  // Remote values go in before any manager is created, because managers may read them while they
  // are set up. The versioned settings are copied so that the queue order can be added to what the
  // caller passed.
  void Build(const Settings& plain, const Settings& versioned = {}) {
    Settings all = versioned;
    all.push_back({"rewarded_order", "8,5;102,5"});
    Remote(plain, all);
    engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->Initialize();
    engine::GameObject::Create("IAPShopManager")->AddComponent<IAPShopManager>();
    engine::GameObject* flow = engine::GameObject::Create("GameFlow");
    // The object is switched off before the component is added, so the game manager does not start
    // up; that is why its static instance is set by hand below.
    flow->SetActive(false);
    GameManager* game = flow->AddComponent<GameManager>();
    GameManager::Instance = game;
    queue = engine::GameObject::Create("RewardedDataStore")->AddComponent<RewardedDataStore>();
    queue->Initialize({});
    game->rewardedDataStore = queue;
    engine::GameObject::Create("UiLocator")->AddComponent<UiLocator>();
    engine::GameObject* unlock = engine::GameObject::Create(UnlockUiController::StaticTypeName(), UiLocator::Instance->transform());
    // Kept off until both buttons are assigned, so the controller wakes with its references in
    // place.
    unlock->SetActive(false);
    unlock->AddComponent<engine::Canvas>();
    unlock->AddComponent<engine::CanvasGroup>();
    screen = unlock->AddComponent<UnlockUiController>();
    // Iterates over the addresses of the two button fields, so each field itself receives its new
    // button.
    for (engine::Ref<engine::Button>* button : {&screen->ClaimButton, &screen->LoseButton})
      *button = engine::GameObject::Create("Button", screen->transform())->AddComponent<engine::Button>();
    unlock->SetActive(true);
    page = ShopScreen();
    shop = Screen<IAPShopUiController>();
    shop->BackButton = engine::GameObject::Create("BackButton", shop->transform())->AddComponent<engine::Button>();
    // One frame passes before a test touches the screens, which lets work put off to the first
    // frame finish.
    hw.Step();
  }
  // A bare shop screen: its canvas, its exit button and the door other screens open it by.
  ModelsPageUiProvider* ShopScreen() {
    engine::GameObject* go = engine::GameObject::Create(ModelsPageUiProvider::StaticTypeName(), UiLocator::Instance->transform());
    // Off while the exit button is wired, on again once canvas, button and provider are all there.
    go->SetActive(false);
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasGroup>();
    auto* canvas = go->AddComponent<ShopCanvasController>();
    canvas->ExitButton = engine::GameObject::Create("ExitButton", go->transform())->AddComponent<engine::Button>();
    auto* provider = go->AddComponent<ModelsPageUiProvider>();
    go->SetActive(true);
    return provider;
  }
  template <class T>
  T* Screen() {
    // Unlike the shop page, this object is active when the component is added, so the component
    // wakes before the caller can set its fields. Build assigns the back button only afterwards.
    return engine::GameObject::Create(T::StaticTypeName(), UiLocator::Instance->transform())->template AddComponent<T>();
  }
  // The offer of the queue head (or the bonus item), with its buttons revealed.
  void Open(bool bonus) {
    // A normal offer names the current queue head, while the bonus item is not in the queue at
    // all. Each run of the callback adds one to done, so a double completion shows up as 2.
    screen->Show(bonus ? ItemId::LizWitch : queue->GetItemId(), [this] { ++done; }, bonus);
    // Four seconds outlast both reveals: the claim button is there by 1.9 s and the lose button by
    // 3.9 s.
    hw.StepSeconds(4);
  }
  // The ad outcome is set before the click because the click is what asks for the ad; pumping
  // afterwards lets the ad run to its end and report back.
  void Press(engine::Ref<engine::Button>& button, AdOutcome outcome = AdOutcome::Finished) {
    ads.NextRewarded(outcome);
    button->onClick.Raise();
    ads.Pump(4);
  }
  // Reads the stored document in order, so a comparison checks both the members and their
  // sequence.
  Ids Queue() const {
    Ids ids;
    for (const ShopDataSerializable& e : queue->Document()->ShopDataSerializableList)
      ids.push_back(static_cast<ItemId>(e.ShopItemId));
    return ids;
  }
  // An unset key reads as 1, so 1 means the counter was not touched and 2 means it was raised
  // once.
  static int LandingCounter() { return engine::PlayerPrefs::GetInt("UnlockCanvasShown", 1); }
  // Matches only at the start of the text, and the added space demands the whole type: a longer
  // type that merely begins with the same letters does not count.
  static bool Sent(const std::string& type) {
    for (const std::string& t : SentTransactions())
      if (t.rfind(type + " ", 0) == 0) return true;
    return false;
  }

  // Declared before the ad harness, which is built on it, and therefore destroyed after it.
  engine::test::HeadlessWorld hw;
  AdHarness ads{hw};
  engine::Ref<RewardedDataStore> queue;
  UnlockUiController* screen = nullptr;
  ModelsPageUiProvider* page = nullptr;
  IAPShopUiController* shop = nullptr;
  int done = 0;
};

TEST_F(UnlockScreenTest, ButtonsFollowTheFadeOneAfterTheOther) {
  // This test only watches the timing and never answers the offer, so it needs no completion.
  screen->Show(ItemId::Liz, nullptr, false);
  hw.StepSeconds(1.8f);
  EXPECT_FALSE(screen->ClaimButton->gameObject()->ActiveSelf());
  hw.StepSeconds(0.1f);
  EXPECT_TRUE(screen->ClaimButton->gameObject()->ActiveSelf()) << "1.5 s after the fade-in";
  EXPECT_FALSE(screen->LoseButton->gameObject()->ActiveSelf());
  hw.StepSeconds(2);
  EXPECT_TRUE(screen->LoseButton->gameObject()->ActiveSelf()) << "2 s after the claim button";
}

// Follows one accepted offer from the click to the exit: Liz is unlocked and leaves the queue, the
// page opens at her item type, and the completion stays at 0 until the page is left.
TEST_F(UnlockScreenTest, NormalClaimUnlocksTheHeadAndLandsOnTheModelsPage) {
  Open(false);
  Press(screen->ClaimButton);
  ItemSerializable& liz = *InventoryManager::Instance->GetItem(ItemId::Liz);
  EXPECT_FALSE(liz.IsItemLocked());
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(Queue(), Ids{ItemId::Nova}) << "the head is accepted";
  ASSERT_TRUE(page->IsShown());
  EXPECT_EQ(page->landedSection, liz.GetItemType());
  EXPECT_EQ(done, 0) << "the completion waits for the models page";
  Leave(*page);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Sent("rw_level_unlock"));
}

TEST_F(UnlockScreenTest, ClaimTakesTheHeadAtThePressAndAFailedAdKeepsTheOffer) {
  screen->Show(ItemId::Liz, [this] { ++done; }, false);
  hw.StepSeconds(4);
  // The same offer is answered three times in a row, so each round also shows that the one before
  // left the button usable.
  for (AdOutcome outcome : {AdOutcome::Skipped, AdOutcome::Failed, AdOutcome::NotReady}) {
    Press(screen->ClaimButton, outcome);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_TRUE(screen->ClaimButton->IsInteractable()) << "the player may press again";
  }
  // Rotates the queue while the screen still offers Liz. The head is now Nova, and the next press
  // must unlock Nova although the offer was opened for Liz.
  queue->PassRewardedItem(false);
  ads.SetAdsEnabled(true);
  Press(screen->ClaimButton);
  EXPECT_FALSE(InventoryManager::Instance->GetItem(ItemId::Nova)->IsItemLocked()) << "the head at the press";
  EXPECT_TRUE(InventoryManager::Instance->GetItem(ItemId::Liz)->IsItemLocked());
}

TEST_F(UnlockScreenTest, BonusClaimUnlocksItsOwnItemAndGoesOnAtOnce) {
  Open(true);
  Press(screen->ClaimButton);
  EXPECT_FALSE(InventoryManager::Instance->GetItem(ItemId::LizWitch)->IsItemLocked());
  EXPECT_EQ(Queue(), (Ids{ItemId::Liz, ItemId::Nova})) << "the queue is left alone";
  EXPECT_FALSE(page->IsShown());
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Sent("rw_bonus_char_unlock"));
}

struct LoseCase {
  const char* name;
  bool bonus;
  std::string shopAfterSkip;  // plain remote value; empty: default (on)
  std::string landIndex;      // counter values that land in the pack shop
  Ids queue;
  const char* landing;  // "page", "shop" or "none"
  // 1 when nothing opens and the chain goes on at once, 0 when a landing screen holds it until the
  // exit.
  int doneAtHide;
  int counter;
};

class UnlockLose : public UnlockScreenTest, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(UnlockLose, RotatesAndLands) {
  const LoseCase& c = GetParam();
  Settings plain;
  // An empty value leaves the key out altogether, so the default is tested and not an empty
  // setting.
  if (!c.shopAfterSkip.empty()) plain.push_back({"shop_after_skipped_rewarded", c.shopAfterSkip});
  Remote(plain, {{"rewarded_order", "8,5;102,5"}, {"iap_land_index", c.landIndex}});
  // The landing list is read once, when the shop data is created.
  engine::Destroy(*IAPShopManager::Instance->gameObject());
  // The step lets the destruction finish before the successor is created.
  hw.Step();
  engine::GameObject::Create("IAPShopManager")->AddComponent<IAPShopManager>();
  Open(c.bonus);
  screen->LoseButton->onClick.Raise();
  hw.Step();
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(Queue(), c.queue);
  const std::string landing = page->IsShown() ? "page" : shop->IsShown() ? "shop" : "none";
  EXPECT_EQ(landing, c.landing);
  EXPECT_EQ(done, c.doneAtHide);
  // Both exits are tried whatever the landing was. Where nothing opened, done is already 1 and has
  // to stay there.
  Leave(*page);
  if (shop->IsActive()) shop->BackButton->onClick.Raise();
  EXPECT_EQ(done, 1) << "the chain goes on exactly once";
  EXPECT_EQ(LandingCounter(), c.counter);
}

const Ids kRotated = {ItemId::Nova, ItemId::Liz};
const Ids kUntouched = {ItemId::Liz, ItemId::Nova};
// The counter starts at 1, so a land index of "1" picks the pack shop and an empty list picks the
// models page; both leave the counter at 2. With the switch off nothing opens, yet the queue
// rotates and the counter still rises. The bonus case has the same index as the pack shop case but
// neither rotates, lands nor counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockLose,
    ::testing::Values(LoseCase{"models_page", false, "", "", kRotated, "page", 0, 2},
                      LoseCase{"pack_shop", false, "", "1", kRotated, "shop", 0, 2},
                      LoseCase{"switch_off", false, "false", "", kRotated, "none", 1, 2},
                      LoseCase{"bonus", true, "", "1", kUntouched, "none", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pruxa::test
