/*
 * Plays the normal level flow on the booted scene: the start-up chain, start, win, fail and skip,
 * level navigation, analytics and music. Tests call GameManager directly or raise a button's
 * click, step the world where a screen or fade needs time, and compare the result with the
 * recorded events, the log and the current map. Start-up builds a level but does not start it, so
 * tests that need a running level call StartLevel after Boot.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/App.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStarter.h"
#include "game/core/MapManager.h"
#include "game/economy/InventoryManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/SettingsManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/flow/FlowFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using Strings = std::vector<std::string>;

// False both when no source exists for the type and when one exists but has stopped, so a negative
// check covers a track that was never started.
bool Playing(AudioType type) {
  engine::AudioSource* s = SoundManager::Instance->FindExistAudioSource(type);
  return s && s->IsPlaying();
}

TEST_F(FlowTest, StartUpRunsTheChainInOrderAndBuildsLevelOne) {
  Boot();
  const Strings expected = {
      "SettingsManager.InitializeValue", "LoadLevelLists", "FashionWeekManager.LoadInitialData",
      "ChallengeManager.LoadInitialData", "InventoryManager.Initialize", "InitialGemAdder.CheckInitialGem",
      "LevelInfoHelper.Initialize", "LevelDataStore.Initialize", "RewardedDataStore.Initialize",
      "KeyDataStore.Initialize", "ChestDataStore.Initialize", "BundleOfferManager.Initialize",
      "DdaSystemManager.CheckLiveSegment", "InitializeLevels", "InGameRewardManager.Initialize",
      "CollectableOfferManager.Initialize", "FashionLeagueManager.SessionStartReminder", "IAPShopManager.Initialize",
      "ProgressionManager.Initialize", "IntroManager.Initialize", "InitializeLevel"};
  // The whole list is compared, so a missing, added or swapped step fails. Later steps may lean on
  // earlier ones; a new step in the chain has to be entered here at its place.
  EXPECT_EQ(ChainSteps(), expected);
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();

  GameManager& game = *GameManager::Instance;
  ASSERT_FALSE(game.Levels().Levels.empty());
  EXPECT_TRUE(FashionWeekManager::Instance->DataLoaded());   // on by default
  EXPECT_FALSE(ChallengeManager::Instance->DataLoaded());    // off by default
  hw.ExpectLog(LogLevel::Info, "Challenge manager deactive, returning.");
  EXPECT_TRUE(InventoryManager::Instance->Initialized());

  // First start: no saved index, so the first record of the played list is built.
  const SerializedLevel& first = game.Levels().Levels.front();
  engine::Transform* map = MapManager::Instance->CurrentMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->gameObject()->Name(), first.lName);
  // The containers are looked up by index, so their order under the map is part of what is
  // checked, as is the absence of a fourth child.
  ASSERT_EQ(map->ChildCount(), 3);
  EXPECT_EQ(map->GetChild(0)->gameObject()->Name(), MapManager::kSegments);
  EXPECT_EQ(map->GetChild(1)->gameObject()->Name(), MapManager::kObstacles);
  EXPECT_EQ(map->GetChild(2)->gameObject()->Name(), MapManager::kCollectables);
  ASSERT_NE(CharacterManager::Instance->Character(), nullptr);
  hw.ExpectLog(LogLevel::Info, "Level Initialized - Saved: 0 - Looped: 0");
  EXPECT_EQ(events, Strings{"OnLevelInitialized"});
  EXPECT_FALSE(game.IsPlaying);
}

// The completed-level count is saved before the completion is announced: a kill inside any listener (the
// analytics line, the win screen) cannot lose it.
TEST_F(FlowTest, CompletionIsSavedBeforeItIsAnnounced) {
  Boot();
  GameManager& game = *GameManager::Instance;
  const int before = engine::PlayerPrefs::GetInt("completed_level_count", 0);
  // -1 cannot be a saved count, so it would show that the listener never ran.
  int seen = -1;
  // Reads the preference while the event is being raised; reading it after CompleteLevel would not
  // tell whether the save came before or after the announcement.
  const auto listener =
      VurnGameManager::OnLevelComplete.Add([&] { seen = engine::PlayerPrefs::GetInt("completed_level_count", 0); });
  game.StartLevel();
  game.CompleteLevel(1);
  // The event is static and the listener refers to a local variable, so it is taken off before the
  // test returns.
  VurnGameManager::OnLevelComplete.Remove(listener);
  EXPECT_EQ(seen, before + 1);
}

TEST_F(FlowTest, LevelEventsComeInTheirOrderAndAnEndedLevelEndsOnce) {
  Boot();
  GameManager& game = *GameManager::Instance;
  events.clear();

  game.StartLevel();
  EXPECT_TRUE(game.IsPlaying);
  EXPECT_TRUE(game.IsLevelStarted());
  game.CompleteLevel(1);
  game.CompleteLevel(1);  // the finish line after the podium: nothing more
  game.FailLevel();       // runway parts failing after the end: nothing more
  EXPECT_FALSE(game.IsPlaying);
  auto* win = UiLocator::GetUi<WinUiController>();
  ASSERT_TRUE(win->IsShown()) << "a won level shows the win screen";
  // The button is not active as soon as the screen is shown, so the test waits up to 200 steps for
  // it before raising the click.
  ASSERT_TRUE(hw.StepUntil([&] { return win->NextButton->gameObject()->ActiveSelf(); }, 200));
  win->NextButton->onClick.Raise();  // the plain reward; the next level is built
  game.StartLevel();
  game.FailLevel();
  game.FailLevel();
  auto* fail = UiLocator::GetUi<FailUiController>();
  ASSERT_TRUE(hw.StepUntil([&] { return fail->IsShown(); }, 120)) << "a failed level shows the fail screen";
  fail->SkipButton->onClick.Raise();  // after the stand-in's watched ad
  // Until the skip goes through, the last event is the failure's; OnLevelInitialized at the end
  // marks that the next level is built.
  ASSERT_TRUE(hw.StepUntil([&] { return events.back() == "OnLevelInitialized"; }, 30));

  // Each level contributes one end and one outcome, although CompleteLevel and FailLevel were
  // called three times on the first and FailLevel twice on the second.
  const Strings expected = {"OnLevelStarted", "OnLevelStart", "OnLevelEnded", "OnLevelComplete",
                            "OnLevelInitialized", "OnLevelStarted", "OnLevelStart", "OnLevelEnded",
                            "OnLevelFail", "OnLevelSkipped", "OnLevelInitialized"};
  EXPECT_EQ(events, expected);
  // The saved index goes from 0 to 1 with the win and from 1 to 2 with the skip.
  EXPECT_EQ(game.GetLevel(), 2) << "won, then skipped";
}

TEST_F(FlowTest, OutfitAnalyticsGoOutOnlyWhenTheOutfitChanged) {
  Boot();
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "[EVENT] SHOP_USE_SESSION_START 1 with params"), 1);
  GameManager& game = *GameManager::Instance;
  game.StartLevel();
  game.FailLevel();
  game.RestartLevel();
  game.StartLevel();  // same outfit: nothing new
  // The space after SHOP_USE matters: without it the search text would also match the
  // SHOP_USE_SESSION_START line logged at start-up.
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "[EVENT] SHOP_USE "), 0);
  // The change alone is not what is counted: the event is expected once, after the restart and the
  // next StartLevel.
  InventoryManager::Instance->GetSelectedModel()->SetOutfit(ItemType::HATS, ItemId::WitchHat, true);
  game.FailLevel();
  game.RestartLevel();
  game.StartLevel();
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "[EVENT] SHOP_USE 1 with params"), 1);
  EXPECT_EQ(InventoryManager::Instance->GetUserItemsParams().StringVals().Size(), 4u);
}

TEST_F(FlowTest, NavigationSavesTheIndexThroughTheAdapter) {
  Boot();
  GameManager& game = *GameManager::Instance;
  // JumpToLevel counts from 1 and the saved index from 0, so 5 is saved as 4. GetLevelPlusOne
  // turns it back into 5, while GetLevelString gives the plain index.
  game.JumpToLevel(5);
  EXPECT_EQ(game.GetLevel(), 4);
  EXPECT_EQ(game.GetLevelPlusOne(), 5);
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), game.Levels().Levels[4].lName);
  game.SkipLevel();
  EXPECT_EQ(game.GetLevel(), 5);
  game.PreviousLevel();
  EXPECT_EQ(game.GetLevel(), 4);
  EXPECT_EQ(game.GetLevelString(), "4");
}

// The console's jumps and the previous-level step never save an index below the first level.
TEST_F(FlowTest, NavigationNeverSavesAnIndexBelowTheFirstLevel) {
  Boot();
  GameManager& game = *GameManager::Instance;
  struct Row {
    int target;
    int saved;
  };
  // Targets 0 and -5 end at index 0, the same as target 1; target 3 gives 2 and shows that valid
  // jumps are left as they are. The map name is checked too, so the saved index and the built
  // level cannot drift apart.
  for (const Row& row : {Row{0, 0}, Row{-5, 0}, Row{1, 0}, Row{3, 2}}) {
    SCOPED_TRACE("JumpToLevel(" + std::to_string(row.target) + ")");
    game.JumpToLevel(row.target);
    EXPECT_EQ(game.GetLevel(), row.saved);
    EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), game.Levels().Levels[row.saved].lName);
  }
  game.JumpToLevel(1);
  game.PreviousLevel();
  EXPECT_EQ(game.GetLevel(), 0) << "previous from the first level stays on it";
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), game.Levels().Levels[0].lName);
  EXPECT_EQ(game.GetLoopedLevel(), 0);
}

TEST_F(FlowTest, ANormalLevelStartCarriesTheWornItems) {
  Boot();
  engine::GameObject::Create("App")->AddComponent<App>();  // the program's game scene carries the bootstrap
  AdHarness analytics(hw);  // keeps what the analytics client is given
  GameManager::Instance->StartLevel();
  const Params worn = InventoryManager::Instance->GetUserItemsParams();
  ASSERT_EQ(worn.StringVals().Size(), 4u);
  // Built from the same parameters in their own iteration order, so the items must reach the
  // analytics client unchanged and in that order.
  std::string expected = "level_started L1";
  for (const auto& [key, value] : worn.StringVals()) expected += " " + key + "=" + value;
  expected += " #is_remote_config=0 custom=" + worn.CustomData();
  std::vector<std::string> started;
  // Other events are filtered out; comparing with a one-entry list then also proves that the start
  // was reported once.
  for (const std::string& e : AdHarness::Events())
    if (e.rfind("level_started ", 0) == 0) started.push_back(e);
  EXPECT_EQ(started, Strings{expected});
}

TEST_F(FlowTest, TheTurnHidesTheMainMenu) {
  Boot();
  ASSERT_TRUE(IntroManager::Instance->IsShown()) << "a built normal level shows the menu";
  // Raises the event by itself, with no tap or turn played, so the menu's hiding depends on this
  // event alone.
  LevelStarter::TurnStarted.Raise();
  EXPECT_FALSE(IntroManager::Instance->IsShown());
}

TEST_F(FlowTest, MenuAmbienceBetweenLevelsAndLevelMusicDuringThem) {
  Boot();
  GameManager& game = *GameManager::Instance;
  // The music switch was read at start-up, so the menu phase has begun and the first build kept it.
  EXPECT_TRUE(game.MenuSoundOpened());
  EXPECT_TRUE(Playing(AudioType::AmbianceMusic));

  game.StartLevel();
  EXPECT_TRUE(Playing(AudioType::InGameMusic));
  EXPECT_FALSE(Playing(AudioType::AmbianceMusic));
  EXPECT_TRUE(ClapSoundManager::IsEnable);

  game.CompleteLevel(1);
  game.LoadLevel();  // back to the menu: the level track fades, then the ambience returns
  // The fade lasts 1 s: at 0.5 s the level track is still heard, and at 0.5 + 0.6 = 1.1 s it has
  // stopped and the ambience has taken over.
  hw.StepSeconds(0.5f);
  EXPECT_TRUE(Playing(AudioType::InGameMusic));
  hw.StepSeconds(0.6f);
  EXPECT_FALSE(Playing(AudioType::InGameMusic));
  EXPECT_TRUE(Playing(AudioType::AmbianceMusic));
}

TEST_F(FlowTest, AModelWithHerOwnMusicPlaysItAndSilencesTheClaps) {
  Boot();
  InventoryManager& inventory = *InventoryManager::Instance;
  // The first entry of the active state's item list supplies the music. It is set before
  // StartLevel, which picks the track and decides whether the claps are enabled.
  inventory.GetItem(inventory.GetUserActiveGameState().itemInfoList[0].itemId)->GetItemSo().musicId = AudioType::Tivane;
  GameManager::Instance->StartLevel();
  EXPECT_TRUE(Playing(AudioType::Tivane));
  EXPECT_FALSE(Playing(AudioType::InGameMusic));
  EXPECT_FALSE(ClapSoundManager::IsEnable);
}

TEST_F(FlowTest, MusicSwitchedOffKeepsTheMenuSilent) {
  // Switched off before Boot, because the chain's first step reads the settings and the menu
  // ambience begins during start-up.
  SettingsManager::ActivateMusic(false);
  Boot();
  EXPECT_FALSE(Playing(AudioType::AmbianceMusic));
  GameManager::Instance->StartLevel();
  EXPECT_FALSE(Playing(AudioType::InGameMusic));
}

TEST_F(FlowTest, AStartLevelDuringTheMenuFadeKeepsTheAmbienceOff) {
  Boot();
  GameManager& game = *GameManager::Instance;
  game.StartLevel();
  game.CompleteLevel(1);
  game.LoadLevel();
  game.StartLevel();  // within the 1 s fade
  // Runs past the end of the 1 s fade, so an ambience start still pending from LoadLevel would
  // have happened by now and be caught.
  hw.StepSeconds(1.2f);
  EXPECT_FALSE(Playing(AudioType::AmbianceMusic));
  EXPECT_TRUE(Playing(AudioType::InGameMusic));
}

}  // namespace
}  // namespace pruxa::test
