// The league's definitions, saved progress and event timeline on the manual clock.
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/storage/JsonUtility.h"
#include "game/modes/league/FashionLeagueDataStore.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

using Store = FashionLeagueDataStore;

// Read afresh at each call, so an expectation built from it moves with the clock; keep a copy when
// one moment is needed later.
engine::DateTime LocalNow() { return engine::Clock::Current().LocalNow(); }
std::string StoredFinish() { return VurnPrefAdapter::GetString(Store::FinishDatePref); }
// Parses the saved text anew at each call, so the checks see what reached the preferences and not
// what the store holds in memory. The result is dereferenced unchecked, so progress must have been
// saved by then; making the league does that.
FashionLeaguePrefList Progress() {
  return *engine::JsonUtility::FromJson<FashionLeaguePrefList>(VurnPrefAdapter::GetString(Store::ProgressPref));
}

// With T as the first sync, the event ends at T+600 and stays unclaimed until T+4200, where the
// claim and a sync start the second league. That one ends at T+4800 and its break at T+4860; the
// sync at T+4864 starts the third.
TEST_F(LeagueTest, AWholeCycleOfEventBreakAndNextLeague) {
  UseDefinitions(Definitions(600, 60));
  FashionLeagueManager* league = MakeLeague();
  FashionLeagueDataStore* store = league->Store();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(league->GetFirstUnlockLevel(), 24) << "the built-in unlock level";
  const FashionLeaguePrefList first = Progress();
  ASSERT_EQ(first.FashionLeaguePrefs.size(), 3u);
  for (const FashionLeaguePref& p : first.FashionLeaguePrefs) EXPECT_FALSE(p.unlocked || p.collected) << p.id;

  // The clock stands still between this line and the sync, so the finish must be exactly 600 s
  // later.
  const engine::DateTime start = LocalNow();
  store->SyncLeagueState();
  EXPECT_EQ(store->GetFinishDate(), start.AddSeconds(600));
  EXPECT_EQ(StoredFinish(), start.AddSeconds(600).ToInvariantString()) << "invariant text, e.g. 01/01/2024 00:10:00";
  // A non-zero score, so that the check for zero after the move to the next league means
  // something.
  store->SetScore(120);

  // One second short of 600 the event still runs; the next second ends it, so the finish moment
  // itself counts as over.
  Advance(599);
  store->SyncLeagueState();
  EXPECT_FALSE(store->IsPreviousEventCompleted());
  Advance(1);
  store->SyncLeagueState();
  EXPECT_TRUE(store->IsPreviousEventCompleted()) << "ten minutes after the first sync the event is over";
  // An hour is far more than the 60 s break, yet without a claim neither the break nor the next
  // league may begin.
  Advance(3600);
  store->SyncLeagueState();
  EXPECT_FALSE(store->IsOnBreak()) << "over and unclaimed until collected";
  EXPECT_EQ(store->GetIndex(), 0);

  store->CollectLeagueRewards();
  EXPECT_TRUE(Progress().FashionLeaguePrefs[0].collected);
  store->SyncLeagueState();
  EXPECT_FALSE(store->IsOnBreak()) << "the break ran from the finish date and is long over";
  EXPECT_EQ(store->GetIndex(), 1);
  EXPECT_EQ(store->GetScore(), 0);
  // The new index is in the preferences too, so a restart would go on with the second league.
  EXPECT_EQ(VurnPrefAdapter::GetInt(Store::IndexPref), 1);
  const engine::DateTime nextStart = LocalNow();
  EXPECT_EQ(store->GetFinishDate(), nextStart.AddSeconds(600)) << "from the sync, not from the break's end";

  // Collected right at the end: the break lasts offDays from the finish date.
  Advance(600);
  store->CollectLeagueRewards();
  store->SyncLeagueState();
  EXPECT_TRUE(store->IsOnBreak());
  EXPECT_EQ(store->GetNextEventDate(), nextStart.AddSeconds(660));
  // This is 659 s after nextStart, one second before the break ends.
  Advance(59);
  store->SyncLeagueState();
  EXPECT_TRUE(store->IsOnBreak());
  // Five more seconds pass the end by four, which tells two possible starts apart: the new finish
  // is counted from this sync at 664, not from 660.
  Advance(5);
  store->SyncLeagueState();
  EXPECT_FALSE(store->IsOnBreak());
  EXPECT_EQ(store->GetIndex(), 2);
  EXPECT_EQ(store->GetFinishDate(), LocalNow().AddSeconds(600));
}

// The wrap recreates the progress and the records with it: the next pass through the list is paid again.
TEST_F(LeagueTest, TheWrapStartsTheListAfreshAndTheNextEventEndIsPaid) {
  UseDefinitions(Definitions(600, 60));
  // Index 2 is the last of the three leagues, stored before the league is made so that the store
  // begins there.
  VurnPrefAdapter::SetInt(Store::IndexPref, 2);
  FashionLeagueManager* league = MakeLeague();
  FashionLeagueDataStore* store = league->Store();
  store->SyncLeagueState();
  // Joined here and claimed below, the last league has both flags set before the wrap, so finding
  // them clear afterwards shows that the progress was made anew.
  store->UnlockNextLeague();
  Advance(600);
  store->CollectLeagueRewards();
  Advance(60);
  store->SyncLeagueState();
  ASSERT_EQ(store->GetIndex(), 0);
  for (const FashionLeaguePref& p : Progress().FashionLeaguePrefs) EXPECT_FALSE(p.unlocked || p.collected) << p.id;
  // The list in memory must be reset together with the saved text, or the two would disagree until
  // a restart.
  EXPECT_FALSE(store->GetActiveFashionLeague()->Unlocked);

  store->UnlockNextLeague();
  EXPECT_TRUE(Progress().FashionLeaguePrefs[0].unlocked) << "the join of the new pass is saved";
  Advance(600);
  store->SyncLeagueState();
  EXPECT_TRUE(store->IsPreviousEventCompleted());
  EXPECT_FALSE(store->IsCollected()) << "the event-end screen is due, with its reward";
  EXPECT_EQ(store->GetIndex(), 0);
}

TEST_F(LeagueTest, IdsMatchIgnoringCaseAndTheStoredIndexIsReduced) {
  // The shipped assets are "Paris", "Milan" and "London"; remote and saved ids differ in case.
  UseDefinitions(Definitions(600, 60, {"PARIS", "milan", "London"}));
  // The flags differ from entry to entry, which shows which saved entry each league took; the
  // third leaves both out.
  VurnPrefAdapter::SetString(Store::ProgressPref,
                             R"({"FashionLeaguePrefs":[{"id":"paris","unlocked":true,"collected":false},)"
                             R"({"id":"MILAN","unlocked":false,"collected":true},{"id":"london"}]})");
  VurnPrefAdapter::SetInt(Store::IndexPref, 7);
  FashionLeagueManager* league = MakeLeague();
  FashionLeagueDataStore* store = league->Store();
  const std::vector<FashionLeagueData>& list = store->GetList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].Unlocked);
  EXPECT_TRUE(list[1].Collected);
  EXPECT_EQ(list[1].EnvKey, 1) << "Milan's asset";
  EXPECT_NE(list[2].Photo.Get(), nullptr) << "London's photo";
  EXPECT_EQ(list[2].EnvSeed, store->GetFashionLeagueSo("LONDON")->EnvRandomSeed);
  EXPECT_EQ(store->GetIndex(), 1) << "7 with three leagues";
  EXPECT_EQ(league->GetActiveFashionLeague()->GetId(), "milan");
  EXPECT_EQ(league->GetNextFashionLeague()->GetId(), "London");
  // An id with no asset answers with the key 9 and null pointers, so callers must check the sprite
  // and the template.
  EXPECT_EQ(store->GetEnvKey("nowhere"), 9);
  EXPECT_EQ(store->GetSprite("nowhere"), nullptr);
  EXPECT_EQ(store->GetCityTemplate("nowhere"), nullptr);
}

TEST_F(LeagueTest, GoToFutureEndsTheEventAndShortensTheBreak) {
  UseDefinitions(Definitions(600, 3600));
  FashionLeagueManager* league = MakeLeague();
  FashionLeagueDataStore* store = league->Store();
  store->SyncLeagueState();
  Advance(10);
  // Ten seconds into the event the finish moves to the present moment and is written at once,
  // before any sync.
  league->GoToFuture();
  EXPECT_EQ(StoredFinish(), LocalNow().ToInvariantString());
  store->SyncLeagueState();
  EXPECT_TRUE(store->IsPreviousEventCompleted());
  store->CollectLeagueRewards();
  store->SyncLeagueState();
  EXPECT_TRUE(store->IsOnBreak());
  // The clock has not moved since the finish was rewritten, so this is exactly the end of the
  // shortened break.
  Advance(60);
  store->SyncLeagueState();
  EXPECT_EQ(store->GetIndex(), 1) << "the break lasted 60 s, not the remote 3600";
}

TEST_F(LeagueTest, TheClockSetBackKeepsTheEventAndAGarbledDateStartsANewOne) {
  UseDefinitions(Definitions(600, 60));
  FashionLeagueManager* league = MakeLeague();
  FashionLeagueDataStore* store = league->Store();
  store->SyncLeagueState();
  const engine::DateTime finish = store->GetFinishDate();
  // Two days back puts the present well before the event's start; the finish must not be worked
  // out again from it.
  hw.clock().Set(LocalNow().AddDays(-2));
  store->SyncLeagueState();
  EXPECT_EQ(store->GetFinishDate(), finish) << "the stored finish holds; the event just lasts longer";
  EXPECT_FALSE(store->IsPreviousEventCompleted());
  EXPECT_FALSE(league->SetRanks(false).empty()) << "a board before the event's start still builds";

  // Written behind the store's back: the sync reads the preference again, cannot parse it, and
  // begins a full 600 s event.
  VurnPrefAdapter::SetString(Store::FinishDatePref, "garbage");
  store->SyncLeagueState();
  EXPECT_EQ(store->GetFinishDate(), LocalNow().AddSeconds(600));
  EXPECT_EQ(StoredFinish(), LocalNow().AddSeconds(600).ToInvariantString());
}

// Definitions that cannot be used leave the packed ones, or the league off when those fail too.
TEST_F(LeagueTest, UnusableDefinitions) {
  struct Row {
    const char* name;
    std::string remote;
    const char* packed;  // replaces the shipped resource when set
    bool available;
  };
  // The first three rows have a usable packed text to fall back on, the fourth has none. The empty
  // list is a case of its own: it turns the league off even with the shipped resource in place.
  const Row rows[] = {
      {"unreadable remote", "{x", nullptr, true},
      {"event of no length", Definitions(0, 60), nullptr, true},
      {"board never refreshes", Definitions(600, 60, {"paris"}, 0), nullptr, true},
      {"bad remote and bad resource", "{x", "{y", false},
      {"no leagues", R"({"onDays":600,"offDays":60,"leagues":[]})", nullptr, false},
  };
  // Copied out before a row replaces the resource, so that it can be put back.
  const std::string shipped = engine::Resources::Load<engine::TextAsset>(Store::DefaultPath)->Text();
  // The packed text a row reads: the cached copy goes, so the next load takes the registered one.
  const auto usePacked = [](const std::string& text) {
    if (auto* cached = engine::Resources::Load<engine::TextAsset>(Store::DefaultPath))
      engine::Resources::UnloadAsset(*cached);
    // The lambda owns its copy of the text, because it runs at a later load, when the parameter is
    // gone.
    engine::Resources::RegisterAsset<engine::TextAsset>(Store::DefaultPath,
                                                       [text] { return std::make_unique<engine::TextAsset>(text); });
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UseDefinitions(row.remote);
    // Registered for each row, the shipped text included, since an earlier row may have left a
    // broken one.
    usePacked(row.packed ? row.packed : shipped);
    FashionLeagueManager* league = MakeLeague();
    EXPECT_EQ(league->Store() != nullptr, row.available);
    if (row.available) {
      EXPECT_EQ(league->GetActiveFashionLeague()->GetId(), "paris") << "the packed list";
      // Four or more tells the packed list from the fixture's three.
      EXPECT_GE(league->Store()->GetList().size(), 4u);
    } else {
      if (row.packed) hw.ExpectLog(engine::LogLevel::Warning, "FashionLeagueOrder Parsing Failed Using Default");
      EXPECT_EQ(league->GetActiveFashionLeague(), nullptr);
      EXPECT_EQ(league->GetFirstUnlockLevel(), -1);
      // With no store these calls must still return.
      league->GoToFuture();
      league->Show(50, false);
      EXPECT_TRUE(league->SetRanks(false).size() <= 1u);
    }
    // Destroyed at once and the preferences wiped, so the next row starts without this row's
    // object, index or progress.
    engine::DestroyImmediate(*league->gameObject());
    VurnPrefAdapter::DeleteAll();
  }
  // The registration would outlast this test, so the shipped text goes back for those that follow.
  usePacked(shipped);
}

TEST_F(LeagueTest, SwitchedOffAtStartTheLeagueHasNoDataEvenWhenSwitchedOnLater) {
  StoreRemote({}, false);
  FashionLeagueManager* league = MakeLeague();
  EXPECT_EQ(league->Store(), nullptr);
  StoreRemote({});
  EXPECT_TRUE(FashionLeagueManager::IsActive());
  EXPECT_EQ(league->Store(), nullptr) << "until the game is next started";
  // Though the switch is on by now, there is no store to act on, so this call must leave no finish
  // date behind.
  league->GoToFuture();
  EXPECT_EQ(league->GetActiveFashionLeague(), nullptr);
  EXPECT_FALSE(VurnPrefAdapter::HasKey(Store::FinishDatePref));
}

TEST_F(LeagueTest, ALeagueAddedLaterKeepsItsClaimAcrossARestart) {
  UseDefinitions(Definitions(600, 60, {"paris", "milan"}));
  FashionLeagueManager* league = MakeLeague();
  league->Store()->SyncLeagueState();
  // The index stays 0 while the list grows at the front, so the running event now belongs to
  // "newcity", which has no saved entry.
  UseDefinitions(Definitions(600, 60, {"newcity", "paris", "milan"}));
  league = Restart(league);
  FashionLeagueDataStore* store = league->Store();
  const FashionLeagueData& added = store->GetList()[0];
  EXPECT_EQ(added.GetId(), "newcity");
  EXPECT_EQ(added.SpriteColorCode, engine::Color(0.5f, 0.5f, 0.5f, 1)) << "no progress entry: grey";
  store->SyncLeagueState();
  // Joining and claiming have to create the missing entry; otherwise both flags would be lost at
  // the restart and the reward offered again.
  store->UnlockNextLeague();
  Advance(600);
  store->CollectLeagueRewards();
  league = Restart(league);
  EXPECT_TRUE(league->Store()->IsCollected()) << "no second reward after a restart";
  EXPECT_TRUE(league->Store()->GetActiveFashionLeague()->Unlocked);
}

TEST_F(LeagueTest, ARemoteLeagueWithoutItsAssetIsBuiltGreyAndUnplaced) {
  UseDefinitions(Definitions(600, 60, {"atlantis", "paris"}));
  // Atlantis has saved progress but no asset: its flag still comes from the progress, while
  // colour, key and photo fall back.
  VurnPrefAdapter::SetString(Store::ProgressPref,
                             R"({"FashionLeaguePrefs":[{"id":"atlantis","unlocked":true},{"id":"paris"}]})");
  FashionLeagueManager* league = MakeLeague();
  const FashionLeagueData& lost = league->Store()->GetList()[0];
  EXPECT_TRUE(lost.Unlocked);
  EXPECT_EQ(lost.SpriteColorCode, engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(lost.EnvKey, 9);
  EXPECT_EQ(lost.Photo.Get(), nullptr);
  EXPECT_EQ(league->Store()->GetList()[1].EnvKey, 0) << "Paris keeps its asset";
}

TEST_F(LeagueTest, FirstSessionFlagAndScore) {
  UseDefinitions(Definitions(600, 60));
  FashionLeagueManager* league = MakeLeague();
  FashionLeagueDataStore* store = league->Store();
  EXPECT_TRUE(store->IsFirstSession());
  store->FirstSessionCompleted();
  EXPECT_FALSE(store->IsFirstSession());
  league->SetScore(30);
  // Scores add up and are saved: 30 + 12 = 42.
  league->SetScore(12);
  EXPECT_EQ(VurnPrefAdapter::GetInt(Store::ScorePref), 42);
  league = Restart(league);
  EXPECT_EQ(league->GetScore(), 42);
  EXPECT_EQ(league->GetRequiredTicketCount(), 1);
  EXPECT_EQ(league->GetRankDownCount(), 3);
}

}  // namespace
}  // namespace pruxa::test
