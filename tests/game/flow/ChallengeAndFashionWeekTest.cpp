/*
 * Builds the special kinds of level (challenge, fashion week, bonus, endless) through
 * InitializeLevel and checks the flags, second chance and events that follow from the record
 * passed in. The other tests cover the first-start gems and the key, ticket and unlock schedules
 * read from remote settings. Settings given before Boot shape the start-up chain; those given
 * after it show which values are read at call time and which need another Initialize.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/KeyDataStore.h"
#include "game/core/MapManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSManager.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/services/SoundManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace pruxa::test {
namespace {

using engine::Vector3;

TEST_F(FlowTest, ChallengeBuildGivesOneSecondChanceAndACheckpointRestartKeepsItSpent) {
  Boot();
  GameManager& game = *GameManager::Instance;
  ChallengeProgress record;
  record.Name = "Challenge 1";
  record.LevelData = game.Levels().Levels[1];
  // Boot has already raised OnLevelInitialized for the first level; clearing leaves just what this
  // test causes.
  events.clear();

  // ChallengeManager holds the address of this local record, as the check below shows, so the
  // record has to outlive the checkpoint restart.
  game.InitializeLevel(&record, false, false);
  EXPECT_TRUE(game.IsChallengeLevel());
  EXPECT_EQ(game.GetLevelType(), LevelType::Challenge);
  EXPECT_TRUE(game.GetSecondChanceState());
  EXPECT_EQ(ChallengeManager::Instance->ActiveCustomEventProgress, &record);
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), record.LevelData.lName);

  // Spent before the restart on purpose: the restart builds the level again, and a build that
  // treated it as a fresh challenge would hand the chance back.
  game.SetSecondChanceState(false);
  ChallengeManager::Instance->SetCheckpoint(Vector3(0, 0.5f, 40), 7);
  game.StartOnCheckpoint();
  EXPECT_FALSE(game.GetSecondChanceState());
  EXPECT_TRUE(game.IsChallengeLevel());
  EXPECT_EQ(CharacterManager::Instance->HeelAmount(), 7);
  // The character stands 0.25 above the saved checkpoint.
  EXPECT_EQ(CharacterManager::Instance->Character()->transform()->Position(), Vector3(0, 0.75f, 40));
  EXPECT_EQ(events, (std::vector<std::string>{"OnLevelInitialized", "OnCheckpoint", "OnLevelInitialized"}));

  // A normal build clears the kind and the stored checkpoint.
  game.LoadLevel();
  EXPECT_EQ(game.GetLevelType(), LevelType::Standard);
  EXPECT_EQ(ChallengeManager::Instance->HeelAmount, 0);
}

TEST_F(FlowTest, CampaignBonusCityInAnyLetterCaseIsTheBonusLevel) {
  Remote({}, {{"direct_sales_type", "halloween"}});
  Boot();
  GameManager& game = *GameManager::Instance;
  FashionWeekProgress bonus;
  // The mixed case differs from the setting's "halloween", so a match proves that the comparison
  // ignores letter case.
  bonus.Name = "HalloWEEN";
  bonus.LevelData = game.Levels().Levels[0];
  game.InitializeLevel(&bonus, false, false);
  EXPECT_TRUE(game.IsFashionWeekLevel());
  EXPECT_TRUE(game.IsDirectSalesBonusLevel());
  EXPECT_EQ(game.GetLevelType(), LevelType::Bonus);
  EXPECT_FALSE(game.GetSecondChanceState());
  game.StartLevel();
  auto* source = SoundManager::Instance->FindExistAudioSource(AudioType::HalloweenInGameMusic);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->IsPlaying());

  // The same type of record under a name that is not the campaign's stays a plain fashion-week
  // level, so the name decides the bonus, not the record type.
  FashionWeekProgress paris;
  paris.Name = "Paris";
  paris.LevelData = game.Levels().Levels[0];
  game.InitializeLevel(&paris, false, false);
  EXPECT_TRUE(game.IsFashionWeekLevel());
  EXPECT_FALSE(game.IsDirectSalesBonusLevel());
}

TEST_F(FlowTest, EndlessBuildLeavesTheMapToTheMode) {
  Boot();
  GameManager& game = *GameManager::Instance;
  // No record is passed; the last argument alone selects the endless mode, which still counts as a
  // custom event level.
  game.InitializeLevel(nullptr, false, true);
  EXPECT_TRUE(game.IsEndlessMode());
  EXPECT_EQ(game.GetLevelType(), LevelType::FashionLeague);
  EXPECT_TRUE(game.IsCustomEventLevel());
}

TEST_F(FlowTest, FirstStartGemsAreGrantedOnceAndOnlyWhenPositive) {
  Boot();
  // With no amount configured nothing is granted and the flag stays 0, so a positive amount
  // arriving later can still be paid out.
  EXPECT_EQ(GemManager::GetGemCount(), 0);
  EXPECT_EQ(VurnPrefAdapter::GetInt("InitialGemCollected", 0), 0);  // still pending

  Remote({{"initial_gem_amount", "150"}});
  // Called twice: the first call grants 150 and sets the flag, the second finds it set. Without
  // the flag the count would be 300.
  InitialGemAdder::CheckInitialGem();
  InitialGemAdder::CheckInitialGem();
  EXPECT_EQ(GemManager::GetGemCount(), 150);
  EXPECT_EQ(VurnPrefAdapter::GetInt("InitialGemCollected", 0), 1);
}

TEST_F(FlowTest, KeyAndTicketSchedule) {
  Boot();
  KeyDataStore& keys = *engine::FindObjectOfType<KeyDataStore>();
  EXPECT_TRUE(keys.IsHaveKey(9));
  EXPECT_FALSE(keys.IsHaveKey(10));
  EXPECT_FALSE(keys.IsHaveTicket(10));  // the league is off
  // The ticket answer changes without another Initialize, so the league switch is read at the time
  // of the call.
  Remote({}, {{"fashion_league_enabled", "true"}});
  EXPECT_TRUE(keys.IsHaveTicket(10));

  // The setting counts levels from 1 and the list holds indices from 0, so 5;10 becomes 4 and 9.
  // ";;" holds no number, which brings back the built-in tickets.
  Remote({}, {{"key_enabled_levels", "5;10"}, {"ticket_enabled_levels", ";;"}});
  keys.Initialize();
  EXPECT_EQ(keys.KeyList, (std::vector<int>{4, 9}));
  EXPECT_EQ(keys.TicketList, KeyDataStore::BuiltInTickets());
}

TEST_F(FlowTest, SpecialLevelsTakeRemoteUnlockLevelsAndOrder) {
  // "x" is dropped, leaving two unlock levels, and that limits the list to two entries although
  // the order names five. The order is applied to the names while the unlock levels go by
  // position: entry 2, Milan, comes first and unlocks at 12.
  Remote({}, {{"fashion_week_level_unlock_list", "12;20;x"}, {"fashion_week_level_order", "2;1;3;4;5"}});
  Boot();
  FashionWeekManager& weeks = *FashionWeekManager::Instance;
  ASSERT_EQ(weeks.CustomEventProgressList.size(), 2u);
  EXPECT_EQ(weeks.CustomEventProgressList[0]->UnlockLevel, 12);
  EXPECT_EQ(weeks.CustomEventProgressList[0]->Name, "Milan");
  EXPECT_EQ(weeks.CustomEventProgressList[1]->Name, "Paris");
  // The layouts come from the packaged fashion-week list, entry by entry.
  EXPECT_EQ(weeks.CustomEventProgressList[0]->LevelData.lName, weeks.EventList.List[1]->LevelData.lName);
  EXPECT_FALSE(weeks.CustomEventProgressList[0]->LevelData.Objects.empty());
}

}  // namespace
}  // namespace pruxa::test
