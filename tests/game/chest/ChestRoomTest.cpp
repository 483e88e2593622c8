/*
 * Drives the chest room as a player would, by tapping its buttons while a stepped clock runs, and
 * checks the pictures, the gem balance, the callbacks and the transactions sent. A visit starts in
 * Open, which shows the room and waits out the fade-in; OpenChests then spends keys and returns
 * the gem amounts uncovered. The callbacks write their names into ran, so the tests can check
 * their order as well as their presence. Remote settings and saved preferences have to be in place
 * before the object that uses them is opened or created.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/content/UiContent.h"
#include "game/core/GemManager.h"
#include "game/core/KeyManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/ui/levelend/ChestInGameUIController.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/chest/ChestFixture.h"

namespace pruxa::test {
namespace {

using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

class ChestRoomTest : public ChestTest {
 protected:
  void SetUp() override {
    RegisterUiContent();
    BuildUiLocator();
    engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->Initialize();
  }

  // Opens the room; every action it is given writes its name when it runs.
  ChestUnlockController& Open(int skinIndex, ItemId bestOffer) {
    ChestUnlockController* room = UiLocator::GetUi<ChestUnlockController>();
    EXPECT_NE(room, nullptr);
    // Cleared before Show, so a test that opens the room several times sees the callbacks of the
    // latest visit alone.
    ran.clear();
    // The callbacks keep a pointer to the name and to the fixture, so pass string literals and let
    // no callback outlive the test.
    auto mark = [this](const char* name) { return [this, name] { ran.push_back(name); }; };
    room->Show(mark("win"), skinIndex, bestOffer, mark("taken"), mark("passed"), mark("reject"));
    hw.StepSeconds(0.4f);  // taps count once the fade-in ends
    return *room;
  }
  // A tap on the chest's button: nothing while the button is not interactable.
  static void Tap(engine::Button& button) {
    engine::PointerEventData event;
    button.OnPointerClick(event);
  }
  // Taps the first `count` chests that are still closed; returns the amounts they show.
  static Ints OpenChests(ChestUnlockController& room, int count) {
    Ints amounts;
    for (auto& chest : room.Chests()) {
      if (count == 0) break;
      if (chest->IsOpened()) continue;
      Tap(*chest->Button);
      // Counts taps, not openings: a chest that refuses its tap still uses up one of the count.
      --count;
      // A chest that holds the item shows no gem amount and is left out, so three taps can return
      // two amounts.
      if (chest->GemAmount->gameObject()->ActiveSelf()) amounts.push_back(std::stoi(chest->GemAmount->text()));
    }
    return amounts;
  }
  static bool Shown(const engine::Component* part) { return part->gameObject()->ActiveSelf(); }
  static bool Shown(const engine::GameObject* part) { return part->ActiveSelf(); }
  static int HeldKeys(const std::vector<engine::Ref<KeyUIController>>& keys) {
    return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](auto& k) { return k->IsHeld(); }));
  }

  AdHarness ads{hw};
  Strings ran;
};

// The amounts are sorted before comparing, so their order over the chests is left open. There are
// nine chests, so of eleven entries the first nine count and the largest shown is 9, not 11.
TEST_F(ChestRoomTest, GemAmountsFromTheRemoteList) {
  struct Row {
    const char* text;
    Ints sorted;
  };
  const std::vector<Row> rows = {
      {"10,x,30", {10, 20, 30}},  // a bad entry counts as 20
      {"1,2,3,4,5,6,7,8,9,10,11", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {" 40 ", {40}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Remote({{"chest_gem_amounts", row.text}});
    ChestUnlockController& room = Open(-1, ItemId::EMPTY);
    Ints amounts = room.GemAmounts();
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, row.sorted);
    EXPECT_EQ(room.GemText->text(), std::to_string(row.sorted.back())) << "the gem prize shows the largest amount";
  }

  Remote({{"chest_gem_amounts", "10,x,30"}});
  // With a list of three amounts, the first three chests must give each amount once: no repeat
  // comes before the list is used up.
  const Ints opened = OpenChests(Open(-1, ItemId::EMPTY), 3);
  ASSERT_EQ(opened.size(), 3u);
  Ints sortedOpened = opened;
  std::sort(sortedOpened.begin(), sortedOpened.end());
  EXPECT_EQ(sortedOpened, (Ints{10, 20, 30}));
}

// No remote list is set, so the room makes its own nine amounts. Twenty visits sample the
// generator. The smallest is 15, 20, 25 or 30, and with eight gaps of at most 15 the largest
// cannot pass 30 + 8 * 15 = 150.
TEST_F(ChestRoomTest, GeneratedAmountsClimbFromFifteenToThirtyInStepsOfUpToFifteen) {
  for (int visit = 0; visit < 20; ++visit) {
    ChestUnlockController& room = Open(-1, ItemId::EMPTY);
    Ints amounts = room.GemAmounts();
    ASSERT_EQ(amounts.size(), 9u);
    std::sort(amounts.begin(), amounts.end());
    EXPECT_TRUE(amounts[0] >= 15 && amounts[0] <= 30 && amounts[0] % 5 == 0) << amounts[0];
    for (size_t i = 1; i < amounts.size(); ++i) EXPECT_LE(amounts[i] - amounts[i - 1], 15);
  }
}

TEST_F(ChestRoomTest, ThreeChestsThenLeavingReportsThePrizeAndTheGems) {
  struct Row {
    const char* name;
    int skinIndex;
    ItemId offer;
    bool taken;
  };
  // skinIndex counts openings from one: 2 gives the item at the second tap, 5 lies beyond the
  // three keys, and -1 matches no opening. Each item row uses a different item, because a taken
  // one stays unlocked for the rows after it.
  const std::vector<Row> rows = {
      {"prize at the second opening", 2, ItemId::ShopItem_20, true},
      {"prize at the fifth opening", 5, ItemId::ShopItem_14, false},
      {"no opening for the prize", -1, ItemId::ShopItem_19, false},
      {"no prize", 2, ItemId::EMPTY, false},
  };
  Remote({{"chest_gem_amounts", "10,20,30,40,50,60,70,80,90"}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ItemSerializable* item = row.offer == ItemId::EMPTY ? nullptr : InventoryManager::Instance->GetItem(row.offer);
    if (item) {
      ASSERT_TRUE(item->IsItemLocked());
    }
    VurnPrefAdapter::SetInt(GemManager::GemPrefName, 100);
    // Transactions pile up over the rows, so each row compares with the count at its own start.
    const size_t sentBefore = SentTransactions().size();
    ChestUnlockController& room = Open(row.skinIndex, row.offer);
    EXPECT_EQ(Shown(room.DefaultGem.Get()), row.offer == ItemId::EMPTY);

    const Ints gems = OpenChests(room, 3);
    EXPECT_EQ(gems.size(), row.taken ? 2u : 3u);
    EXPECT_EQ(room.BestOfferCollected(), row.taken);
    if (item) {
      EXPECT_EQ(item->IsItemLocked(), !row.taken);
    }
    if (row.taken) {
      EXPECT_TRUE(Shown(room.Chests()[1]->SpecialImage.Get())) << "the second chest holds the item";
    }
    // Gems are paid as the chests open, before the player leaves: amounts of 20 and 70 give won =
    // 90 and a balance of 190.
    const int won = std::accumulate(gems.begin(), gems.end(), 0);
    EXPECT_EQ(GemManager::GetGemCount(), 100 + won);

    EXPECT_TRUE(Shown(room.Claim3More.Get()));
    EXPECT_FALSE(Shown(room.LoseIt.Get()));
    Tap(*room.Chests()[8]->Button);
    EXPECT_FALSE(room.Chests()[8]->IsOpened()) << "no key left";
    hw.StepSeconds(room.loseItDelay + 1.1f);
    ASSERT_TRUE(Shown(room.LoseIt.Get()));
    Tap(*room.LoseIt);
    // On leaving, the fate of the prize is reported first, then the win, then the rejection. A
    // visit without any prize reports "passed" too.
    EXPECT_EQ(ran, (Strings{row.taken ? "taken" : "passed", "win", "reject"}));
    EXPECT_FALSE(room.IsShown());

    const Strings sent = SentTransactions();
    ASSERT_EQ(sent.size(), sentBefore + 1);
    // The text holds the gems won, the balance after them and the item's name. A prize that was
    // not taken leaves the name empty, so the text then ends in a space.
    EXPECT_EQ(sent.back(), "ig_chest " + std::to_string(won) + " " + std::to_string(100 + won) + " " +
                               (row.taken ? engine::EnumName(row.offer) : ""));
    room.Hide();
    EXPECT_EQ(ran.size(), 3u) << "a second hide reports nothing again";
    EXPECT_EQ(SentTransactions().size(), sentBefore + 1);
  }
}

// The prize sits at the seventh opening, so it takes both ads to reach it: three starting keys and
// two refills of three open all nine chests.
TEST_F(ChestRoomTest, KeyAdsGiveTwoMoreRoundsAndTheNinthChestEndsTheVisit) {
  ChestUnlockController& room = Open(7, ItemId::ShopItem_20);
  ASSERT_EQ(room.Chests().size(), 9u);
  ASSERT_EQ(room.Keys().size(), 3u);
  EXPECT_EQ(HeldKeys(room.Keys()), 3);

  OpenChests(room, 3);
  EXPECT_EQ(HeldKeys(room.Keys()), 0);
  // The outcome is set before the tap that starts the ad, and Pump then lets the result arrive.
  ads.NextRewarded(AdOutcome::Skipped);
  Tap(*room.Claim3More);
  ads.Pump();
  EXPECT_EQ(room.KeysLeft(), 0) << "a skipped ad gives nothing";
  EXPECT_TRUE(room.Claim3More->Interactable());

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("key ad " + std::to_string(round));
    // The first ad is watched while the lose-it reveal is pending; the second after the reveal.
    hw.StepSeconds(round == 1 ? 1.5f : room.loseItDelay + 1.1f);
    EXPECT_EQ(Shown(room.LoseIt.Get()), round == 2);
    ads.NextRewarded(AdOutcome::Finished);
    Tap(*room.Claim3More);
    ads.Pump();
    EXPECT_EQ(room.KeysLeft(), 3);
    EXPECT_EQ(HeldKeys(room.Keys()), 3);
    EXPECT_FALSE(Shown(room.Claim3More.Get()));
    EXPECT_FALSE(Shown(room.LoseIt.Get()));
    // A refill makes the closed chests tappable again, but not those already opened.
    for (auto& chest : room.Chests()) EXPECT_EQ(chest->Button->Interactable(), !chest->IsOpened());
    // Time runs on while keys are held, to give a reveal timer left from the moment the keys ran
    // out its chance to fire.
    hw.StepSeconds(2);
    EXPECT_FALSE(Shown(room.LoseIt.Get())) << "the pending reveal was disarmed";
    OpenChests(room, 3);
  }
  EXPECT_EQ(room.OpenedChestCount(), 9);
  EXPECT_TRUE(room.BestOfferCollected());
  EXPECT_TRUE(ran.empty());
  // The ninth chest closes the room by itself after about a second, with no tap on LoseIt. The win
  // now comes before the prize, and no rejection is reported.
  hw.StepSeconds(1.05f);
  EXPECT_EQ(ran, (Strings{"win", "taken"}));
  EXPECT_FALSE(room.IsShown());
}

TEST_F(ChestRoomTest, ChestsBreatheWhileTappableAndKeysPopWhenSpent) {
  ChestUnlockController& room = Open(-1, ItemId::EMPTY);
  ChestGridPart& chest = *room.Chests()[0];
  engine::Transform& picture = *chest.ChestImage->transform();
  // Both start outside the range of the pulse, so the first frame replaces them.
  float low = 2, high = 0;
  for (int frame = 0; frame < 150; ++frame) {
    hw.Step();
    low = std::min(low, picture.LocalScale().x);
    high = std::max(high, picture.LocalScale().x);
  }
  EXPECT_NEAR(high, 1.05f, 0.01f);
  EXPECT_NEAR(low, 0.9f, 0.02f);

  Tap(*chest.Button);
  EXPECT_FALSE(chest.IsPulsing());
  // The tap must put the scale back to exactly one, or the opened chest would keep whatever size
  // the pulse had reached.
  EXPECT_EQ(picture.LocalScale(), engine::Vector3::One());
  KeyUIController& spent = *room.Keys()[2];
  EXPECT_FALSE(spent.IsHeld()) << "keys empty from the last";
  EXPECT_TRUE(room.Keys()[0]->IsHeld());
  const engine::Transform& slot = *spent.InactiveKeyImage->transform();
  // One frame after the key is spent the empty slot is still under half size; it grows to full
  // size within the next 0.35 s.
  hw.Step();
  EXPECT_LT(slot.LocalScale().x, 0.5f);
  hw.StepSeconds(0.35f);
  EXPECT_EQ(slot.LocalScale(), engine::Vector3::One());

  engine::Transform& glow = *room.Glow->transform();
  hw.StepSeconds(0.5f);
  EXPECT_GT(std::abs(glow.LocalEulerAngles().z), 1.0f) << "the glow spins";
  room.Glow->FinishRotate();
  EXPECT_FALSE(engine::Tweens::IsTweening(glow));
}

TEST_F(ChestRoomTest, KeyCounterShowsHeldKeysAndEachShowHidesOnItsOwnTimer) {
  // Saved before KeyManager is created, so the wallet starts with one key and the collected one
  // makes two.
  VurnPrefAdapter::SetInt(KeyManager::KeyPrefName, 1);
  engine::GameObject::Create("KeyManager")->AddComponent<KeyManager>();
  KeyManager& wallet = *KeyManager::Instance;
  wallet.OnKeyCollected();
  ChestInGameUIController* counter = UiLocator::GetUi<ChestInGameUIController>();
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->IsShown());
  ASSERT_EQ(counter->KeyIcons().size(), 3u);
  EXPECT_EQ(HeldKeys(counter->KeyIcons()), 2) << "the saved key and this level's";
  hw.StepSeconds(0.35f);
  EXPECT_EQ(counter->VerticalGroup->AnchoredPosition(), engine::Vector2(39, 0));

  // The second key comes 1.0 s after the first. The later check is 3.1 s after the first show but
  // 2.1 s after the second, which must not have put off the hiding.
  hw.StepSeconds(0.65f);
  wallet.OnKeyCollected();
  EXPECT_EQ(HeldKeys(counter->KeyIcons()), 3);
  EXPECT_EQ(counter->KeyIcons().size(), 3u) << "the icons are made once";
  hw.StepSeconds(2.1f);
  EXPECT_FALSE(counter->IsShown()) << "the first show's timer hides the second";
  // IsShown turns false before the slide-out is over; the group needs this extra time to reach its
  // resting place at 214.
  hw.StepSeconds(0.35f);
  EXPECT_EQ(counter->VerticalGroup->AnchoredPosition(), engine::Vector2(214, 0));
}

}  // namespace
}  // namespace pruxa::test
