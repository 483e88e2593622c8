// The challenge manager's records across launches and its offer at a level.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GemManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using Ints = std::vector<int>;

// One launch: the manager as the game creates it, loaded with the remote values given.
ChallengeManager& Launch(const std::vector<std::pair<RemoteKey, std::string>>& remote, int authored = 7) {
  // The switch goes in first and the caller's values follow it, so a test that needs challenges
  // off cannot go through this helper.
  std::vector<std::pair<RemoteKey, std::string>> all = {{RemoteKey::CHALLENGE_ENABLED, "true"}};
  all.insert(all.end(), remote.begin(), remote.end());
  StoreVersionedRemote(all);
  auto* manager = engine::GameObject::Create("Challenges")->AddComponent<ChallengeManager>();
  // The remote values and the authored list must both be in place before LoadInitialData builds
  // the records from them.
  manager->EventList = Challenges(authored);
  manager->LoadInitialData();
  return *manager;
}

// Flattening one field of the records into plain ints lets a single EXPECT_EQ compare and print
// the whole list in position order.
Ints Unlocks(const ChallengeManager& m) {
  Ints out;
  for (const auto& r : m.CustomEventProgressList) out.push_back(r->UnlockLevel);
  return out;
}
Ints States(const ChallengeManager& m) {
  Ints out;
  for (const auto& r : m.CustomEventProgressList) out.push_back(static_cast<int>(r->State));
  return out;
}

class ChallengeManagerTest : public ::testing::Test {
 protected:
  // RemoteConfig is a singleton that outlives the fixture, so values left in it would reach the
  // next test.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  engine::test::HeadlessWorld hw;
};

TEST_F(ChallengeManagerTest, TheFirstLaunchHasSevenFreshChallengesWithTheBuiltInFeesAndRewards) {
  ChallengeManager& m = Launch({});
  EXPECT_EQ(Unlocks(m), (Ints{9, 16, 24, 32, 42, 52, 62}));
  // The parentheses matter: Ints(7, 0) is seven zeros, while braces would make the two numbers 7
  // and 0.
  EXPECT_EQ(States(m), Ints(7, 0));
  for (size_t i = 0; i < 7; ++i) {
    auto& c = dynamic_cast<ChallengeProgress&>(*m.CustomEventProgressList[i]);
    // Both amounts double with each position: fees run 10, 20, 40 up to 640 at position 6, and
    // rewards 25, 50, 100 up to 1600.
    EXPECT_EQ(c.Cost, 10 << i);
    EXPECT_EQ(c.Reward, 25 << i);
  }
  EXPECT_EQ(m.GetFirstUnlockLevel(), 10) << "shown as a 1-based level";
}

// Saved states stay with list positions when the remote unlock list grows or shrinks between launches.
TEST_F(ChallengeManagerTest, ALongerOrShorterUnlockListKeepsTheStatesByPosition) {
  {
    ChallengeManager& m = Launch({{RemoteKey::CHALLENGE_LEVEL_UNLOCK_LIST, "5;6;7"}});
    // SetChallengeData picks the record that the following UpdateData call changes. Passing true
    // leaves state 1 and passing false leaves state 2, as the next launch shows.
    m.SetChallengeData(m.CustomEventProgressList[0].get());
    m.UpdateData(true);
    m.SetChallengeData(m.CustomEventProgressList[2].get());
    m.UpdateData(false);
    // The old manager is destroyed and Instance cleared by hand, so that the next Launch does not
    // meet it and count as a second manager. Saved progress stays, since all three launches run in
    // the same world.
    engine::Destroy(*m.gameObject());
    ChallengeManager::Instance = nullptr;
  }
  hw.Step();
  {
    ChallengeManager& m = Launch({{RemoteKey::CHALLENGE_LEVEL_UNLOCK_LIST, "30;5;6;7;8"}});
    EXPECT_EQ(Unlocks(m), (Ints{30, 5, 6, 7, 8}));
    // Position 0 moved from unlock level 5 to 30 and keeps state 1; position 2 moved from 7 to 6
    // and keeps state 2. Positions 3 and 4 had nothing saved and start at 0.
    EXPECT_EQ(States(m), (Ints{1, 0, 2, 0, 0})) << "states follow positions, not unlock levels";
    auto& appended = dynamic_cast<ChallengeProgress&>(*m.CustomEventProgressList[4]);
    // A position added by the remote list follows the same doubling: 10 << 4 is 160 and 25 << 4 is
    // 400.
    EXPECT_EQ(appended.Cost, 160);
    EXPECT_EQ(appended.Reward, 400);
    engine::Destroy(*m.gameObject());
    ChallengeManager::Instance = nullptr;
  }
  hw.Step();
  ChallengeManager& m = Launch({{RemoteKey::CHALLENGE_LEVEL_UNLOCK_LIST, "30;5"}});
  EXPECT_EQ(States(m), (Ints{1, 0}));
  // Unlock level 6 was at position 2 in the five-entry list, which the two-entry list drops, so
  // finding it here would mean the older list was still stored.
  const std::string saved = VurnPrefAdapter::GetString("ChallengeProgress");
  EXPECT_EQ(saved.find("\"UnlockLevel\":6"), std::string::npos) << "the shortened list is saved at once: " << saved;
}

TEST_F(ChallengeManagerTest, TheOfferAtALevelIsTheUnplayedChallengeThereWhenItCanBePaid) {
  struct Row {
    const char* name;
    int level;
    int gems;
    bool withAd;
    bool played;
    int want;  // the offered position, -1 for none
    int gemsAfter;
  };
  // By the built-in values position 1 unlocks at 16 and costs 20, so 20 gems just cover the fee
  // and 19 fall one short.
  const Row rows[] = {
      {"gems enough", 16, 20, false, false, 1, 20},
      {"gems short", 16, 19, false, false, -1, 19},
      {"by video: gems not compared", 16, 0, true, false, 1, 0},
      {"no challenge there", 17, 500, false, false, -1, 500},
      {"already played", 16, 500, false, true, -1, 500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row runs in its own world, apart from the fixture's hw, so one row's manager and
    // records do not carry into the next.
    engine::test::HeadlessWorld world;
    ChallengeManager& m = Launch({{RemoteKey::CHALLENGE_ENTRY_WITH_AD, row.withAd ? "true" : "false"}});
    // AddGem takes a difference, which may be negative: going from 20 gems to 19 adds -1.
    GemManager::AddGem(row.gems - GemManager::GetGemCount(), 0);
    if (row.played) m.CustomEventProgressList[1]->State = CustomEventState::Failed;
    // A successful lookup does more than return the record: it also makes it the active one and
    // marks the level as a required challenge.
    ChallengeProgress* offered = m.GetChallengeDataWithLevel(row.level);
    if (row.want < 0) {
      EXPECT_EQ(offered, nullptr);
      EXPECT_FALSE(m.IsRequiredChallengeLevel());
    } else {
      EXPECT_EQ(offered, m.CustomEventProgressList[static_cast<size_t>(row.want)].get());
      EXPECT_EQ(m.ActiveCustomEventProgress, offered);
      EXPECT_TRUE(m.IsRequiredChallengeLevel());
    }
    EXPECT_EQ(GemManager::GetGemCount(), row.gemsAfter) << "the lookup spends nothing";
    // The log is tied to the row by its name, so renaming that row means changing this comparison
    // too.
    if (std::string(row.name) == "gems short") world.ExpectLog(engine::LogLevel::Info, "CHALLENGE_OFFER_INFO: Not enough gem amount");
  }
}

TEST_F(ChallengeManagerTest, ASecondManagerSaysSoAndGoes) {
  ChallengeManager& first = Launch({});
  auto* second = engine::GameObject::Create("Challenges 2")->AddComponent<ChallengeManager>();
  hw.ExpectLog(engine::LogLevel::Warning, "ChallengeManager is already in the scene and previous one has destroyed.");
  hw.Step();
  // The addresses are compared to show that Instance still points at the first manager after the
  // second was added.
  EXPECT_EQ(ChallengeManager::Instance.Get(), &first);
  (void)second;
}

TEST_F(ChallengeManagerTest, WithChallengesOffThereIsNoFirstUnlockLevel) {
  // The remote values are stored directly here, since Launch puts the switch to "true" ahead of
  // the values it is given.
  StoreVersionedRemote({{RemoteKey::CHALLENGE_ENABLED, "false"}});
  auto* manager = engine::GameObject::Create("Challenges")->AddComponent<ChallengeManager>();
  manager->EventList = Challenges(7);
  manager->LoadInitialData();
  EXPECT_EQ(manager->GetFirstUnlockLevel(), -1);
  // Level 9 has a challenge in the built-in list, so the null comes from the switch and not from
  // an empty level.
  EXPECT_EQ(manager->GetChallengeDataWithLevel(9), nullptr);
}

}  // namespace
}  // namespace pruxa::test
