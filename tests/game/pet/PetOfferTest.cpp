/*
 * Checks which pet is offered and on which level, from the remote text to the pet placed in the
 * level. PetOfferDataStore reads the text, reconciles it with two saved orders and rotates them;
 * PetOfferManager applies the result to the schedule, the inventory and the level events. The
 * store tests run in a bare HeadlessWorld, while the manager tests use a full PetScene.
 * InitializeOfferData has to run before CheckNewRemotes, and the saved orders must be written
 * before both.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/JsonHelper.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pet/PetOfferDataStore.h"
#include "tests/game/pet/PetFixture.h"

namespace pruxa::test {
namespace {

using Ids = std::vector<ItemId>;

// Expected whenever the remote text is empty or unusable, and also the order of a fresh PetScene
// without remote values.
const Ids kDefaultIds = {ItemId::CatGray, ItemId::DogBlack, ItemId::DogBrown, ItemId::CatBlack, ItemId::CatOrange};

// The live order is the one that rotates as pets are offered. The reference order keeps the remote
// sequence, so that a later change of the remote can be recognised.
Ids Live() { return PetOfferDataStore::GetLivePetOrder(); }
Ids Reference() { return PetOfferDataStore::GetDefaultPetIdOrder(); }

// Stops after parsing; the saved orders are not reconciled until the caller runs CheckNewRemotes.
PetOfferDataStore Read(const std::string& remote) {
  StorePetRemote({{RemoteKey::PET_UNLOCK_ORDER, remote}});
  PetOfferDataStore store;
  store.InitializeOfferData();
  return store;
}

TEST(PetOfferSchedule, RemoteValueIsReadOrFallsBackAsAWhole) {
  struct Case {
    const char* remote;
    Ids ids;
    std::vector<int> offerLevels, otherLevels;
  };
  // The text has three parts: pet ids, single levels, and a loop given as start and step.
  // "508,502;5,9;20,5" offers on 5 and 9, then on 20, 25, 30 and so on; 19 lies before the loop
  // and 7 is no longer an offer level. An unreadable entry within a list is dropped, but a missing
  // or broken part discards the whole text, so "508;7" yields the default ids even though 508 was
  // readable.
  const Case cases[] = {
      {"", kDefaultIds, {7, 17, 27, 37, 47, 57, 67}, {1, 8, 46, 48, 50}},
      {"508,502;5,9;20,5", {ItemId::CatGray, ItemId::DogBlack}, {5, 9, 20, 25, 30}, {7, 19, 21}},
      {"508, x,502;5,y,9;20,5", {ItemId::CatGray, ItemId::DogBlack}, {5, 9, 20}, {6}},
      {"508;7", kDefaultIds, {7, 47}, {5}},
      {"508;7;47", kDefaultIds, {17, 57}, {8}},       // a third part without two integers
      {"508;7;47,x", kDefaultIds, {17, 57}, {8}},
      {"508;7;20,0", {ItemId::CatGray}, {7, 20}, {17, 21, 30, 40}},  // a loop of 0: only its start
      {"a;b;c;d", kDefaultIds, {7, 47}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    engine::test::HeadlessWorld hw;
    const PetOfferDataStore store = Read(c.remote);
    EXPECT_EQ(store.PetIdList, c.ids);
    for (int level : c.offerLevels) EXPECT_TRUE(store.OfferLevels.IsOfferLevel(level)) << level;
    for (int level : c.otherLevels) EXPECT_FALSE(store.OfferLevels.IsOfferLevel(level)) << level;
  }
}

TEST(PetOfferOrder, RemoteOrderIsReconciledWithTheSavedOrders) {
  struct Case {
    const char* name;
    Ids reference, live;
    std::string remote;
    Ids expectedLive, storedReference;
  };
  using enum ItemId;
  // When live and reference are equal, nothing has rotated yet and a changed remote order is taken
  // over as it is. Once rotated, the live order is kept and only adjusted. With live 502,504,508,
  // a new 505 goes to the end, giving 502,504,508,505; if 502 is withdrawn, 504,508 remain. The
  // reference follows the remote sequence in both cases. A remote without a readable id changes
  // neither order.
  const Case cases[] = {
      {"first start", {}, {}, "508,502;7;47,10", {CatGray, DogBlack}, {CatGray, DogBlack}},
      {"unchanged remote keeps the rotation", {CatGray, DogBlack, DogBrown}, {DogBlack, DogBrown, CatGray},
       "508,502,504;7;47,10", {DogBlack, DogBrown, CatGray}, {CatGray, DogBlack, DogBrown}},
      {"no readable remote id", {CatGray, DogBlack}, {DogBlack, CatGray}, "x;7;47,10", {DogBlack, CatGray},
       {CatGray, DogBlack}},
      {"changed before any rotation", {CatGray, DogBlack}, {CatGray, DogBlack}, "504,508;7;47,10",
       {DogBrown, CatGray}, {DogBrown, CatGray}},
      {"new pet while rotated", {CatGray, DogBlack, DogBrown}, {DogBlack, DogBrown, CatGray},
       "508,502,504,505;7;47,10", {DogBlack, DogBrown, CatGray, CatBlack}, {CatGray, DogBlack, DogBrown, CatBlack}},
      {"withdrawn pet while rotated", {CatGray, DogBlack, DogBrown}, {DogBlack, DogBrown, CatGray}, "508,504;7;47,10",
       {DogBrown, CatGray}, {CatGray, DogBrown}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::HeadlessWorld hw;
    // Both orders are saved before the store is read, because CheckNewRemotes compares the remote
    // ids with them.
    PetOfferDataStore::SetDefaultPetIdOrder(c.reference);
    PetOfferDataStore::SetLivePetOrder(c.live);
    PetOfferDataStore store = Read(c.remote);
    store.CheckNewRemotes();
    EXPECT_EQ(store.PetIdList, c.expectedLive);
    EXPECT_EQ(Live(), c.expectedLive);
    EXPECT_EQ(Reference(), c.storedReference);
  }
}

TEST(PetOfferOrder, RotationSurvivesARemoteChangeAndLaterRestarts) {
  engine::test::HeadlessWorld hw;
  PetOfferDataStore first = Read("508,502,504;7;47,10");
  first.CheckNewRemotes();
  // Moves the front pet to the back: 508,502,504 becomes 502,504,508.
  first.PassItem();
  ASSERT_EQ(Live(), (Ids{ItemId::DogBlack, ItemId::DogBrown, ItemId::CatGray}));
  const Ids merged = {ItemId::DogBlack, ItemId::DogBrown, ItemId::CatGray, ItemId::CatBlack};
  // The first pass merges the new pet 505 into the rotated order. The two after it see the same
  // remote and must neither append it again nor undo the rotation. Every pass uses a new store, so
  // only the saved values carry over.
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    PetOfferDataStore store = Read("508,502,504,505;7;47,10");
    store.CheckNewRemotes();
    EXPECT_EQ(store.PetIdList, merged);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString(PetOfferDataStore::LiveOrder), JsonHelper::ToJson(merged))
      << "raw key, wrapped list";
}

TEST(PetOffers, OfferedPetRotatesOnlyAfterAWonLevelWithThePetPlaced) {
  PetScene s;
  PetOfferManager& offers = s.Offers();
  // Creating the manager was enough to save both orders.
  EXPECT_EQ(Live(), kDefaultIds);
  EXPECT_EQ(Reference(), kDefaultIds);
  EXPECT_TRUE(offers.IsPetOfferLevel(7));
  EXPECT_FALSE(offers.IsPetOfferLevel(8));

  engine::GameObject* placed = s.Place(PetPaths::kCollectablePet, {0, 0, 20});
  auto* collectable = placed->GetComponent<InGameCollectablePet>();
  s.game->level = 6;  // playing level 7
  GameManager::OnLevelInitialized.Raise();
  EXPECT_EQ(collectable->PetId(), ItemId::CatGray);
  EXPECT_EQ(ShownModel(*collectable->PetController), static_cast<int>(ItemId::CatGray));

  VurnGameManager::OnLevelFail.Raise();
  GameManager::OnLevelInitialized.Raise();
  EXPECT_EQ(collectable->PetId(), ItemId::CatGray) << "the retry offers the same pet";

  // The win moves CatGray from the front to the back, so DogBlack is next.
  VurnGameManager::OnLevelComplete.Raise();
  EXPECT_EQ(Live(), (Ids{ItemId::DogBlack, ItemId::DogBrown, ItemId::CatBlack, ItemId::CatOrange, ItemId::CatGray}));
  // A second win without a level start in between must not rotate again, or a pet would lose its
  // turn without having been shown.
  VurnGameManager::OnLevelComplete.Raise();
  EXPECT_EQ(Live().front(), ItemId::DogBlack) << "no pet placed since: no rotation";

  // Saved level 16 means level 17, the next one on the schedule, which places a pet again and so
  // allows another rotation.
  s.game->level = 16;
  GameManager::OnLevelInitialized.Raise();
  EXPECT_EQ(collectable->PetId(), ItemId::DogBlack);
  GameManager::OnLevelSkipped.Raise();
  EXPECT_EQ(Live().front(), ItemId::DogBrown) << "a skipped level rotates too";
}

TEST(PetOffers, OwnedPetsLeaveTheOrderWhenTheNextPetIsLookedUp) {
  PetScene s;
  PetOfferManager& offers = s.Offers();
  ItemSerializable* owned = s.inventory->GetItem(ItemId::DogBlack);
  ASSERT_NE(owned, nullptr);
  owned->Unlock(true, false, false, 0);
  EXPECT_EQ(Live(), kDefaultIds) << "nothing looked up yet";
  // Asking about a level has a side effect: the lookup removes owned pets from the saved live
  // order. Unlocking alone did not, as the check before this shows.
  EXPECT_TRUE(offers.IsPetOfferLevel(17));
  EXPECT_EQ(Live(), (Ids{ItemId::CatGray, ItemId::DogBrown, ItemId::CatBlack, ItemId::CatOrange}));

  for (ItemId id : kDefaultIds)
    if (ItemSerializable* item = s.inventory->GetItem(id)) item->Unlock(true, false, false, 0);
  EXPECT_FALSE(offers.IsPetOfferLevel(17)) << "every offered pet owned";
  // Starts as a real pet, so the check below proves that GetNextOfferPet resets the value to
  // DefaultPet even when it returns false.
  ItemId next = ItemId::CatGray;
  EXPECT_FALSE(offers.GetNextOfferPet(next));
  EXPECT_EQ(next, ItemId::DefaultPet);
  s.game->level = 16;
  // HasCollectablePet ignores ownership, while IsPetOfferLevel(17) has just returned false for the
  // same level, so the two cannot replace each other.
  EXPECT_TRUE(offers.HasCollectablePet()) << "the schedule alone";
}

TEST(PetOffers, CollectablePetIsHiddenUnlessItMayBeOffered) {
  struct Case {
    const char* name;
    RemoteValues remote;
    int savedLevel;
    bool challenge, ownAll, shown;
  };
  // The first row meets every condition. The others each break a single one, so a failing row
  // points at the condition that was missed.
  const Case cases[] = {
      {"offer level", {}, 6, false, false, true},
      {"off the schedule", {}, 7, false, false, false},
      {"challenge level", {}, 6, true, false, false},
      {"pets switched off", {{RemoteKey::PETS_ENABLED, "false"}}, 6, false, false, false},
      {"every pet owned", {}, 6, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PetScene s(c.remote);
    PetOfferManager& offers = s.Offers();
    // Pets are unlocked before CheckCollectablePet, which has to find nothing left to offer.
    if (c.ownAll)
      for (ItemId id : kDefaultIds) s.inventory->GetItem(id)->Unlock(true, false, false, 0);
    engine::GameObject* placed = s.Place(PetPaths::kCollectablePet, {0, 0, 20});
    s.game->level = c.savedLevel;
    s.game->SetChallenge(c.challenge);
    offers.CheckCollectablePet();
    EXPECT_EQ(placed->ActiveSelf(), c.shown);
    // The placed flag must agree with what is visible, since a win rotates the order only after a
    // pet was placed.
    EXPECT_EQ(offers.PetPlaced(), c.shown);
  }
}

}  // namespace
}  // namespace pruxa::test
