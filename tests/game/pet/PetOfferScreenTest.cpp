/*
 * Drives the pet offer screen from opening to its callback: videos are watched, the offer is
 * declined, or something prevents it from showing. OfferScene adds screens, ads and a collected
 * pet to a PetScene; Open() shows the offer, and Watch() plays one video through the unlock
 * button. Results are read from the counter text, the inventory, the tracked events and the number
 * of times the callback ran. The last test checks that the callback also runs when no offer can be
 * shown.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Attribution.h"
#include "engine/text/Localization.h"
#include "game/core/GemManager.h"
#include "game/content/UiContent.h"
#include "game/ui/offers/PetOfferUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/pet/PetFixture.h"

namespace pruxa::test {
namespace {

using Tokens = std::vector<std::string>;

// The pet scene with the screens, the ads and a pet offer due for `pet`.
struct OfferScene {
  PetScene s;
  // Must follow s, because members are built in declaration order and the harness takes the world
  // from s.
  AdHarness ads{s.hw};
  int done = 0;

  explicit OfferScene(ItemId pet, bool withScreens = true, bool due = true) {
    engine::Localization::SetCurrentLanguage("English");
    if (withScreens) {
      RegisterUiContent();
      BuildUiLocator();
    }
    // Clears what was tracked before, so a test can compare the complete list of events.
    engine::Attribution::Reset();
    if (due) s.rewards->OnPetCollected(pet);
  }
  void Open() {
    // The callback adds to a count instead of setting a flag, so a value of 1 also proves that it
    // did not run twice.
    s.rewards->ShowOffer([this] { ++done; });
    s.hw.Step();
  }
  PetOfferUiController* Screen() { return UiLocator::GetUi<PetOfferUiController>(); }
  std::string Counter() { return Screen()->AdCount->text(); }
  void Watch(AdOutcome outcome) {
    // The outcome has to be queued before the click, because the click is what starts the video.
    ads.NextRewarded(outcome);
    Screen()->UnlockButton->onClick.Raise();
    ads.Pump(4);
  }
  ItemSerializable& Pet(ItemId id) { return *s.inventory->GetItem(id); }
};

// The transactions given to the analytics client whose record mentions `text`.
int Transactions(const std::string& text) {
  QuilmCore* core = QuilmCore::Instance.Get();
  if (!core) return 0;
  // A request counts when its address holds the transaction path and its data holds the text. With
  // no client the result is 0, the same as for no match.
  return static_cast<int>(std::count_if(core->Queue().begin(), core->Queue().end(), [&](const QuilmRequest& r) {
    return r.url.find(QuilmCore::kTransactionPath) != std::string::npos && r.data.find(text) != std::string::npos;
  }));
}

bool HasEvent(const std::string& prefix) {
  const auto events = AdHarness::Events();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. An
  // event may carry more text after the name.
  return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

TEST(PetOfferScreen, EachVideoCountsAndThePriceUnlocksAndDressesThePet) {
  OfferScene o(ItemId::CatOrange);  // three videos
  o.Open();
  PetOfferUiController* screen = o.Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(o.Counter(), "0/3");
  EXPECT_TRUE(screen->AdRewarded->ActiveSelf());
  o.s.hw.StepSeconds(0.5f);
  EXPECT_TRUE(screen->UnlockButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(screen->LoseButton->gameObject()->ActiveSelf());
  o.s.hw.StepSeconds(2);
  EXPECT_TRUE(screen->LoseButton->gameObject()->ActiveSelf()) << "the lose button follows two seconds later";
  EXPECT_TRUE(HasEvent("pet_offer_shown"));

  // Four videos are played and three count: the counter goes 1, 1, 2, and the last one reaches the
  // price, closes the screen and runs the callback.
  o.Watch(AdOutcome::Finished);
  EXPECT_EQ(o.Counter(), "1/3");
  o.Watch(AdOutcome::Skipped);
  EXPECT_EQ(o.Counter(), "1/3") << "a skipped video counts nothing";
  EXPECT_TRUE(screen->UnlockButton->IsInteractable());
  o.Watch(AdOutcome::Finished);
  EXPECT_EQ(o.Counter(), "2/3");
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(o.done, 0);
  EXPECT_TRUE(o.Pet(ItemId::CatOrange).IsItemLocked());

  o.Watch(AdOutcome::Finished);
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(o.done, 1);
  EXPECT_FALSE(o.Pet(ItemId::CatOrange).IsItemLocked());
  UserActiveGameState worn = o.s.inventory->GetUserActiveGameState();
  EXPECT_EQ(InventoryUtility::GetItemTypeState(worn, ItemType::PET)->itemId, ItemId::CatOrange);
  // Eight entries in a fixed order: three pairs for the finished videos, then the pair for the
  // collected pet. Comparing the whole list also shows that the skipped video tracked nothing.
  Tokens expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {"pet_watched_rewarded_offer", "pet_watched_rewarded"});
  expected.insert(expected.end(), {"pet_collected", "pet_collected_offer"});
  EXPECT_EQ(engine::Attribution::Tracked(), expected);
  EXPECT_EQ(Transactions("rw_shop_item"), 1) << "the transaction of the unlock";
}

TEST(PetOfferScreen, DecliningKeepsTheWatchedCountForTheNextOffer) {
  OfferScene o(ItemId::CatOrange);
  o.Open();
  // Long enough for the lose button to have appeared before it is pressed.
  o.s.hw.StepSeconds(3);
  o.Watch(AdOutcome::Finished);
  o.Watch(AdOutcome::Finished);
  o.Screen()->LoseButton->onClick.Raise();
  o.s.hw.Step();
  EXPECT_EQ(o.done, 1);
  EXPECT_FALSE(o.Screen()->IsShown());
  EXPECT_TRUE(HasEvent("pet_offer_rejected"));
  EXPECT_FALSE(o.s.rewards->ShouldShowOffer()) << "offered once per collected pet";

  // The declined offer is used up, so the pet has to be collected again before another one is due.
  // The new screen then starts at the two videos already watched.
  o.s.rewards->OnPetCollected(ItemId::CatOrange);
  o.Open();
  EXPECT_EQ(o.Counter(), "2/3");
}

TEST(PetOfferScreen, PetSoldForMoneyOrVideosIsPaidByTheVideos) {
  OfferScene o(ItemId::CatGray);  // "iap...__4"
  o.Open();
  for (int i = 0; i < 4; ++i) o.Watch(AdOutcome::Finished);
  EXPECT_EQ(o.done, 1);
  EXPECT_FALSE(o.Pet(ItemId::CatGray).IsItemLocked());
}

TEST(PetOfferChain, TheChainGoesOnWhateverStopsTheOffer) {
  struct Case {
    const char* name;
    ItemId pet;
    bool screens;
    bool due;
    const char* error;  // logged, or null
  };
  // Each row stops the offer at a different point: nothing collected, an id the inventory does not
  // know, an item without a video price, and no screen to open. Two of them must also log an
  // error.
  const Case cases[] = {
      {"no offer due", ItemId::CatOrange, true, false, nullptr},
      {"pet not in the inventory", static_cast<ItemId>(599), true, true, "is not in the inventory"},
      {"pet not priced in videos", ItemId::DefaultPet, true, true, "is not priced in videos"},
      {"no pet offer screen", ItemId::CatOrange, false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfferScene o(c.pet, c.screens, c.due);
    // Compared again at the end, so an offer that did not show must neither pay nor cost gems.
    const int gems = GemManager::GetGemCount();
    o.Open();
    EXPECT_EQ(o.done, 1);
    if (c.error) o.s.hw.ExpectLog(engine::LogLevel::Error, c.error);
    // Without screens no locator was built, so there is nothing to ask for.
    if (c.screens) {
      EXPECT_FALSE(o.Screen()->IsShown());
    }
    EXPECT_EQ(GemManager::GetGemCount(), gems);
  }
}

}  // namespace
}  // namespace pruxa::test
