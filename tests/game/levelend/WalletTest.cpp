/*
 * Checks the wallets for gems, keys, tickets and crowns: what is saved, when a change is
 * announced, and what a level's outcome keeps or drops. Gem and ticket changes are counted at once
 * while their announcement can wait, so the tests read the total first and then step time for the
 * event. Keys and tickets picked up in a level stay provisional until it ends. Saved amounts are
 * read back from the preferences, to tell a stored value from one held only in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/Bundle.h"
#include "game/core/CrownManager.h"
#include "game/core/GemManager.h"
#include "game/core/KeyManager.h"
#include "game/core/TicketManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/ChallengeManager.h"
#include "game/ui/levelend/ChestInGameUIController.h"
#include "tests/game/levelend/LevelEndFixture.h"

namespace pruxa::test {
namespace {

TEST_F(LevelEndTest, GemChangesAreAnnouncedInRealTimeAfterTheTotalIsSaved) {
  Boot();
  std::vector<int> totals;
  GemManager::OnGemChanged.Add([&](int total) { totals.push_back(total); });
  // A time scale of 0 stops scaled time, so an announcement after 1.1 s of stepping shows that the
  // delay does not depend on it.
  engine::Time::SetTimeScale(0);
  GemManager::AddGem(50, 1.0f);
  EXPECT_EQ(GemManager::GetGemCount(), 50) << "written at once";
  hw.StepSeconds(0.9f);
  EXPECT_TRUE(totals.empty());
  hw.StepSeconds(0.2f);
  EXPECT_EQ(totals, std::vector<int>{50}) << "also while the game is paused";
  engine::Time::SetTimeScale(1);

  // 50 minus 80 leaves -30. A caller that must not overdraw uses Purchase, which does check the
  // balance.
  GemManager::AddGem(-80, 0);
  EXPECT_EQ(GemManager::GetGemCount(), -30) << "spending does not check the balance";
  // Lets the announcement of -30 go out now, so that it cannot be mistaken for the one expected
  // after the transfer.
  hw.Step();

  std::vector<int> resets;
  GemManager::OnInGameGemReset.Add([&](int amount) { resets.push_back(amount); });
  GemManager::AddGemInGame(3, CollectorType::Player);
  // An amount for an unknown collector is dropped: the cache stays at 3 and does not become 5.
  GemManager::AddGemInGame(2, static_cast<CollectorType>(7));  // no such collector
  EXPECT_EQ(GemManager::GetGemCacheCount(), 3);
  totals.clear();
  // Empties the cache and announces 0 for it, without moving the 3 cached gems into the total.
  GemManager::TransferGemFromCache();
  EXPECT_EQ(resets, std::vector<int>{0});
  EXPECT_EQ(GemManager::GetGemCount(), -30) << "taking the cache adds nothing";
  hw.Step();
  EXPECT_EQ(totals, std::vector<int>{-30}) << "the unchanged total is re-announced at the next update";
}

TEST_F(LevelEndTest, TheFirstStartGrantWaitsForAPositiveRemoteAmount) {
  Boot();
  // Without a remote amount nothing is granted and the preference stays 0, which leaves the grant
  // open for a later call.
  InitialGemAdder::CheckInitialGem();
  EXPECT_EQ(GemManager::GetGemCount(), 0);
  EXPECT_EQ(VurnPrefAdapter::GetInt(InitialGemAdder::InitialGemPrefName, 0), 0) << "still pending";
  Remote({{"initial_gem_amount", "120.7"}});
  InitialGemAdder::CheckInitialGem();
  // The second call must add nothing. The total is 120, the fraction of 120.7 dropped, and not
  // 240.
  InitialGemAdder::CheckInitialGem();
  EXPECT_EQ(GemManager::GetGemCount(), 120);
}

TEST_F(LevelEndTest, APurchaseSpendsAndGrantsTogetherOrNotAtAll) {
  Boot();
  GemManager::AddGem(100, 0);
  int granted = 0;
  // 150 is more than the 100 held, so the callback does not run and the balance is untouched.
  EXPECT_FALSE(GemManager::Purchase(150, [&] { ++granted; }));
  EXPECT_EQ(GemManager::GetGemCount(), 100);
  // 100 minus 60 leaves 40. The grant runs inside the call, so both sides of the trade are done
  // when it returns.
  EXPECT_TRUE(GemManager::Purchase(60, [&] {
    ++granted;
    CrownManager::Instance->AddCrown(1, 0);
  }));
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(GemManager::GetGemCount(), 40);
  EXPECT_EQ(VurnPrefAdapter::GetInt(CrownManager::CrownPrefName, 0), 1);
}

// What a level commits or drops of its keys and tickets, by level kind and outcome.
struct WalletCase {
  const char* name;
  int levelIndex;  // 9 carries both the key and the ticket pickup; 0 carries neither
  bool challenge;
  bool win;
  int keys, tickets;  // saved afterwards
  int transactions;   // key and ticket records
};

class WalletCommit : public LevelEndTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(WalletCommit, CommitsOnCompletionAndDropsOnFail) {
  const WalletCase& c = GetParam();
  // The switches are set before Boot so that they are in place when the scene is built.
  Remote({}, {{"fashion_league_enabled", "true"}, {"challenge_enabled", "true"}});
  Boot();
  VurnPrefAdapter::SetInt(KeyManager::KeyPrefName, 1);
  // The saved key is written after the scene was built, so Awake is run again to read it.
  KeyManager::Instance->Awake();
  // Jumps count levels from 1 while the case holds an index from 0, so index 9 is level 10.
  Game().JumpToLevel(c.levelIndex + 1);
  // The challenge replaces the level just jumped to, so that level's key and ticket pickups must
  // not carry over into it.
  if (c.challenge) Game().InitializeLevel(ChallengeManager::Instance->CustomEventProgressList[0].get(), false, false);
  EXPECT_EQ(KeyManager::Instance->KeyExists(), c.levelIndex == 9 && !c.challenge);
  EXPECT_EQ(TicketManager::Instance->TicketExists(), c.levelIndex == 9 && !c.challenge);

  std::vector<int> ticketCounts;
  TicketManager::OnTicketChanged.Add([&](int n) { ticketCounts.push_back(n); });
  TapToStart();
  // Both pickups are reported even where the level has none. The running key amount is then 2 in
  // each case, but only a level that carries the pickup may save it.
  KeyManager::Instance->OnKeyCollected();
  TicketManager::Instance->OnTicketCollected(1);
  EXPECT_EQ(ticketCounts.back(), 1) << "the top bar counts the level's ticket at once";
  EXPECT_EQ(KeyManager::Instance->GetKeyAmount(), 2);
  const int before = Transactions();
  if (c.win)
    Game().CompleteLevel(1);
  else
    Game().FailLevel();
  hw.StepSeconds(1.6f);

  EXPECT_EQ(VurnPrefAdapter::GetInt(KeyManager::KeyPrefName, -1), c.keys);
  EXPECT_EQ(VurnPrefAdapter::GetInt(TicketManager::TicketPrefName, 0), c.tickets);
  EXPECT_EQ(TicketManager::Instance->GetTicketCount(), c.tickets);
  // A won pickup level logs three records, for keys, ticket and gems; the other cases log the gem
  // record alone.
  EXPECT_EQ(Transactions() - before, c.transactions + 1) << "plus the level's gem record";
  if (!c.win && c.levelIndex == 9 && !c.challenge) {
    EXPECT_EQ(ticketCounts.back(), 0) << "the dropped ticket is uncounted";
  }
}

// Each case starts with one saved key. Winning the pickup level saves 1 + 1 = 2 keys and one
// ticket; failing it leaves the one key and no ticket.
INSTANTIATE_TEST_SUITE_P(Levels, WalletCommit,
                         ::testing::Values(WalletCase{"pickup_level_won", 9, false, true, 2, 1, 2},
                                           WalletCase{"pickup_level_failed", 9, false, false, 1, 0, 0},
                                           WalletCase{"plain_level_won", 0, false, true, 1, 0, 0},
                                           WalletCase{"challenge_won", 9, true, true, 1, 0, 0},
                                           WalletCase{"challenge_failed", 9, true, false, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, AKeyLevelReportsItsKeysEvenWithoutACollectedKey) {
  Remote({}, {{"fashion_league_enabled", "true"}});
  Boot();
  Game().JumpToLevel(10);
  TapToStart();
  const int before = Transactions();
  Game().CompleteLevel(1);
  EXPECT_EQ(Transactions() - before, 2) << "the gem record and the key record; an untouched ticket sends none";
}

// Two saved keys and one collected make the three that fill the set.
TEST_F(LevelEndTest, TwoSavedKeysAndTheLevelsKeyOpenTheChestOnce) {
  Remote({}, {{"fashion_league_enabled", "true"}});
  Boot();
  VurnPrefAdapter::SetInt(KeyManager::KeyPrefName, 2);
  KeyManager::Instance->Awake();
  auto* counter = UiLocator::GetUi<ChestInGameUIController>();
  Game().JumpToLevel(10);
  TapToStart();
  KeyManager::Instance->OnKeyCollected();
  EXPECT_EQ(counter->shownCount, 1) << "the key counter shows the new key";
  VurnGameManager::LevelComplete();
  // The first call that answers true uses the answer up, so the second gets false. Code that asks
  // early takes it from whoever asks next.
  EXPECT_TRUE(KeyManager::Instance->IsCompleted());
  EXPECT_FALSE(KeyManager::Instance->IsCompleted());
  EXPECT_EQ(VurnPrefAdapter::GetInt(KeyManager::KeyPrefName, -1), 0);
}

// Bundles grant each currency through its wallet.
struct BundleCase {
  const char* name;
  const char* json;
  int gems, tickets, crowns;
};

class BundleGrant : public LevelEndTest, public ::testing::WithParamInterface<BundleCase> {};

// Tickets and crowns are compared both in the manager and in the preferences, since a grant has to
// reach both.
TEST_P(BundleGrant, GrantsThePositiveAmounts) {
  Boot();
  auto bundle = engine::JsonUtility::FromJson<Bundle>(GetParam().json);
  ASSERT_TRUE(bundle);
  bundle->AddBundleResources();
  EXPECT_EQ(GemManager::GetGemCount(), GetParam().gems);
  EXPECT_EQ(TicketManager::Instance->GetTicketCount(), GetParam().tickets);
  EXPECT_EQ(VurnPrefAdapter::GetInt(TicketManager::TicketPrefName, 0), GetParam().tickets);
  EXPECT_EQ(CrownManager::Instance->GetCrownCount(), GetParam().crowns);
  EXPECT_EQ(VurnPrefAdapter::GetInt(CrownManager::CrownPrefName, 0), GetParam().crowns);
}

// Types 0, 1 and 2 are gems, tickets and crowns. In the mixed bundle only the 500 gems count, as
// amounts of 0 and -2 are skipped; two gem entries add up to 5 + 7 = 12; type 7 grants nothing.
INSTANTIATE_TEST_SUITE_P(
    Bundles, BundleGrant,
    ::testing::Values(
        BundleCase{"gems_only_of_mixed",
                   R"({"id":"a","resources":[{"resourceType":0,"amount":500},{"resourceType":1,"amount":0},)"
                   R"({"resourceType":2,"amount":-2}],"items":[312]})",
                   500, 0, 0},
        BundleCase{"tickets", R"({"id":"t","resources":[{"resourceType":1,"amount":3}],"items":[]})", 0, 3, 0},
        BundleCase{"crowns", R"({"id":"c","resources":[{"resourceType":2,"amount":4}],"items":[]})", 0, 0, 4},
        BundleCase{"same_type_twice",
                   R"({"id":"g","resources":[{"resourceType":0,"amount":5},{"resourceType":0,"amount":7}],"items":[]})",
                   12, 0, 0},
        BundleCase{"unknown_type", R"({"id":"u","resources":[{"resourceType":7,"amount":9}],"items":[]})", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, ABundleDelayOnlyPostponesTheAnnouncement) {
  Boot();
  std::vector<int> tickets;
  TicketManager::OnTicketChanged.Add([&](int n) { tickets.push_back(n); });
  Resource{ResourceTypes::Ticket, 2}.AddResource(0.5f);
  // The count is already 2 while the event is still waiting for its 0.5 s.
  EXPECT_EQ(TicketManager::Instance->GetTicketCount(), 2);
  EXPECT_TRUE(tickets.empty());
  hw.StepSeconds(0.6f);
  EXPECT_EQ(tickets, std::vector<int>{2});
}

}  // namespace
}  // namespace pruxa::test
