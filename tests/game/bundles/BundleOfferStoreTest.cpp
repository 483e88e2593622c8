// The bundle-offer queue on the packed inventory and catalogue, on the manual clock: the daily cap over days and
// starts, the counted levels, rotation, the merge with the configured queue, the day keys and a failed start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/JsonUtility.h"
#include "tests/game/bundles/BundleFixture.h"

namespace pruxa::test {
namespace {

using Store = BundleOfferDataStore;

// The shop opened: '+' when an offer was shown (its event sent), '-' when none was.
char OpenShop(BundleWorld& w) {
  const size_t before = w.Sent().size();
  w.manager->ShowBundleOffer();
  return w.Sent().size() > before ? '+' : '-';
}

// A script of completed levels (L), shop openings (S), starts (R) and a start on the next day (D), its shop
// results in order. The head waits three levels; nothing rejects it, so it stays the head.
std::string Play(BundleWorld& w, const std::string& script) {
  std::string shops;
  for (char c : script) {
    if (c == 'L') w.Levels(1);
    if (c == 'S') shops += OpenShop(w);
    if (c == 'R') w.Start();
    if (c == 'D') {
      w.NextDay();
      w.Start();
    }
  }
  return shops;
}

TEST(BundleOfferStore, TheDailyCapOverTwoDaysAndTwoStarts) {
  struct Row {
    const char* cap;
    Store::State state;
    const char* shops;
    int counterAfterSecondStart;  // two levels were counted before it
  };
  const Row rows[] = {
      {"0", Store::State::Closed, "------", 0},
      {"-1", Store::State::Infinity, "++-+++", 2},
      {"2", Store::State::ActiveWithSession, "-+-+-+", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cap);
    BundleWorld w(row.cap);
    EXPECT_EQ(w.Store().GetState(), row.state);
    w.Levels(2);
    w.Start();
    EXPECT_EQ(w.Counter(), row.counterAfterSecondStart);
    EXPECT_EQ(Play(w, "L S LLL S S LLL S LLL S D LLL S"), row.shops);
    EXPECT_EQ(w.Head(), "bob_pack_1");
  }
}

TEST(BundleOfferStore, TheHeadIsDueOnTheThirdCountedLevelAndTheCounterRestarts) {
  BundleWorld w;
  EXPECT_EQ(w.Queue(), (std::vector<std::string>{"bob_pack_1", "nova_pack_1", "swan_pack_1", "lyla_pack_1"}));
  w.Levels(2);
  EXPECT_EQ(OpenShop(w), '-');
  EXPECT_EQ(w.Counter(), 2);
  w.Levels(1);
  EXPECT_EQ(OpenShop(w), '+');
  EXPECT_EQ(w.SentCount("bundle_offer_bob_pack_1"), 1);
  EXPECT_EQ(w.Counter(), 0);
  EXPECT_EQ(w.Store().GetTodayCounter(), 1);
  // Rejecting rotates the head to the end and restarts the count for the next one.
  w.Levels(2);
  w.manager->SetBundleOfferReject();
  EXPECT_EQ(w.Queue(), (std::vector<std::string>{"nova_pack_1", "swan_pack_1", "lyla_pack_1", "bob_pack_1"}));
  EXPECT_EQ(w.Counter(), 0);
}

// With a cap of one, the day's offer closes the gate: rejecting it does not rotate, and the same head waits for
// the next day; without a cap the rejection rotates.
TEST(BundleOfferStore, ACapReachedKeepsTheHeadForTheNextDay) {
  struct Row {
    const char* cap;
    const char* headAfterReject;
    char nextDay;
  };
  for (const Row& row : {Row{"1", "bob_pack_1", '+'}, Row{"-1", "nova_pack_1", '+'}}) {
    SCOPED_TRACE(row.cap);
    BundleWorld w(row.cap);
    w.Levels(3);
    ASSERT_EQ(OpenShop(w), '+');
    w.manager->SetBundleOfferReject();
    EXPECT_EQ(w.Head(), row.headAfterReject);
    w.Levels(3);
    EXPECT_EQ(OpenShop(w), std::string(row.cap) == "1" ? '-' : '+');
    w.NextDay();
    w.Start();
    w.Levels(3);
    EXPECT_EQ(OpenShop(w), row.nextDay);
    EXPECT_EQ(w.SentCount(std::string("bundle_offer_") + row.headAfterReject), 2);
  }
}

// A head whose skin the player got meanwhile is not shown, yet it restarts the count and counts for the day; the
// next start drops it.
TEST(BundleOfferStore, AHeadWhoseSkinWasBoughtMeanwhile) {
  BundleWorld w("2");
  w.Own(ItemId::BobWealthy);
  w.Levels(3);
  EXPECT_EQ(OpenShop(w), '-');
  EXPECT_EQ(w.Counter(), 0);
  EXPECT_EQ(w.Store().GetTodayCounter(), 1);
  EXPECT_EQ(w.Head(), "bob_pack_1");
  w.Start();
  EXPECT_EQ(w.Head(), "nova_pack_1");
}

TEST(BundleOfferStore, TheMergeKeepsSavedEntriesAndAppendsNewOnes) {
  const char* configured = R"({"list":[{"id":"bob_pack_1","queueId":"bob","unlockLevelCount":3},
      {"id":"nova_pack_1","queueId":"nova","unlockLevelCount":1},{"id":"lyla_pack_1","queueId":"lyla","unlockLevelCount":2},
      {"id":"no_such_pack","queueId":"bob","unlockLevelCount":1}]})";
  BundleWorld w("-1", configured);
  // Saved: nova with its own count ahead of bob, and an entry the configuration dropped.
  VurnPrefAdapter::SetString(Store::BundleOfferPrefName,
                             R"({"bundleOfferCounter":4,"list":[{"id":"nova_pack_1","queueId":"nova","unlockLevelCount":7},
                                 {"id":"swan_pack_1","queueId":"swan","unlockLevelCount":1}]})");
  w.Start();
  EXPECT_EQ(w.Queue(), (std::vector<std::string>{"nova_pack_1", "bob_pack_1", "lyla_pack_1"}));
  EXPECT_EQ(w.Store().Progress()->list.front().unlockLevelCount, 7);
  EXPECT_EQ(w.Counter(), 4);
  EXPECT_EQ(OpenShop(w), '-');
  // The merged queue was saved as it stands.
  auto saved = engine::JsonUtility::FromJson<BundleOfferListSerializable>(VurnPrefAdapter::GetString(Store::BundleOfferPrefName));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->list, w.Store().Progress()->list);
}

// A configured queue that reads with an empty list empties the saved one: the configuration owns the queue.
TEST(BundleOfferStore, AnEmptyConfiguredListEmptiesTheSavedQueue) {
  BundleWorld w("-1", R"({"list":[]})");
  EXPECT_TRUE(w.manager->IsBundleOfferListEmpty());
  w.Levels(5);
  EXPECT_EQ(OpenShop(w), '-');
  w.hw.ExpectLog(engine::LogLevel::Error, "BundleOffer List is Empty");
}

TEST(BundleOfferStore, DayKeysAreDeletedBackwardsUntilAGap) {
  struct Row {
    const char* what;
    int year, today;
    std::vector<int> keys;       // days of the year holding a count
    std::vector<int> remaining;  // after the start
    int todayCount;
  };
  const Row rows[] = {
      {"the two days before", 2025, 42, {40, 41}, {}, 0},
      {"a gap stops the deletion", 2025, 42, {39, 41}, {39}, 0},
      {"nine days at most", 2025, 42, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}, {31, 32}, 0},
      {"last year's key of this day counts for today", 2025, 42, {42}, {42}, 1},
      {"late December stays behind early January", 2025, 2, {1, 365}, {365}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BundleWorld w("3");
    w.SetDay(row.today, row.year);
    for (int day : row.keys) VurnPrefAdapter::SetInt(Store::DayKey(day), 1);
    w.Start();
    std::vector<int> remaining;
    for (int day = 1; day <= 366; ++day)
      if (VurnPrefAdapter::HasKey(Store::DayKey(day))) remaining.push_back(day);
    EXPECT_EQ(remaining, row.remaining);
    EXPECT_EQ(w.Store().GetTodayCounter(), row.todayCount);
  }
}

TEST(BundleOfferStore, ARestartReadsBackWhatWasSaved) {
  BundleWorld w("-1");
  w.Levels(3);
  ASSERT_EQ(OpenShop(w), '+');
  w.manager->SetBundleOfferReject();
  w.Levels(2);
  const std::vector<std::string> queue = w.Queue();
  w.Start();
  EXPECT_EQ(w.Queue(), queue);
  EXPECT_EQ(w.Counter(), 2);
  EXPECT_EQ(w.Store().GetTodayCounter(), 1);
  EXPECT_EQ(BundleOfferDataStore::GetBundleFromPrefs().list, w.Store().Progress()->list);
}

// No configured queue at all: the store holds no record, acts as an empty queue and leaves the saved one alone.
TEST(BundleOfferStore, AFailedStartActsAsAnEmptyQueue) {
  BundleWorld w("-1");
  const std::string saved = R"({"bundleOfferCounter":2,"list":[{"id":"bob_pack_1","queueId":"bob","unlockLevelCount":3}]})";
  VurnPrefAdapter::SetString(Store::BundleOfferPrefName, saved);
  Store store("BundleOffer/NoSuchQueue");
  store.InitializeBundleOrder();
  w.hw.ExpectLog(engine::LogLevel::Warning, "Bundle offers could not start");
  EXPECT_FALSE(store.Progress());
  EXPECT_TRUE(store.IsBundleOfferListEmpty());
  store.IncreaseOfferCounter();
  store.ResetOfferCounter();
  store.SetBundleOfferRejected();
  store.RemoveUnlockedBundleOffers();
  EXPECT_FALSE(store.GetActiveOffer());
  EXPECT_EQ(VurnPrefAdapter::GetString(Store::BundleOfferPrefName), saved);
}

// Unreadable saved progress starts a new empty queue, filled from the configuration.
TEST(BundleOfferStore, UnreadableProgressStartsFromTheConfiguredQueue) {
  BundleWorld w("-1");
  VurnPrefAdapter::SetString(Store::BundleOfferPrefName, "{not json");
  w.Start();
  EXPECT_EQ(w.Head(), "bob_pack_1");
  EXPECT_EQ(w.Counter(), 0);
}

}  // namespace
}  // namespace pruxa::test
