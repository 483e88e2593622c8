/*
 * Checks that one call to Statics::ResetAll undoes what a run leaves in process-wide values. Each
 * row pairs a step that changes a static with a test for its start value. The first loop runs
 * every step and confirms that the value has moved, the reset then runs once, and the second loop
 * tests all the rows. A static is covered only once it has a row here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/DebugConsoleController.h"
#include "game/core/LevelDataStore.h"
#include "game/core/QuilmCore.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/effects/IceSparkController.h"
#include "game/gameplay/effects/PipeSparkController.h"
#include "game/services/AdManager.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/SettingsManager.h"
#include "game/services/TapticVurn.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/popups/RateManager.h"
#include "game/ui/menu/VersionStamp.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// A static that outlives a scene: how a run leaves it set, and whether it reads as at program start.
struct StaticCase {
  const char* name;
  std::function<void()> set;
  // Must be false right after set; a test that stays true would pass at the end without any reset.
  std::function<bool()> initial;
};

TEST(StaticsReset, ResetAllPutsEveryGameStaticBackToItsStartValue) {
  // Has to exist before the rows run, because some of their steps create game objects.
  engine::test::HeadlessWorld hw;
  // Start values are not all zero or false: the settings switches, TapticVurn,
  // ClapSoundManager::IsEnable and QuilmCore::debug start as true, so the reset has to restore
  // each value and not just clear it.
  const StaticCase cases[] = {
      {"ProgressBarManager::CurrentPart", [] { ProgressBarManager::CurrentPart = 3; },
       [] { return ProgressBarManager::CurrentPart == 0; }},
      {"IceSparkController::SoundAvailable", [] { IceSparkController::SoundAvailable = true; },
       [] { return !IceSparkController::SoundAvailable; }},
      {"PipeSparkController sound", [] {
         // The flag is only read through SoundStarted, so the row raises it as play does, through
         // a collision; an empty one is enough.
         engine::GameObject::Create("Rail")->AddComponent<PipeSparkController>()->OnCollisionStay(engine::Collision{});
       }, [] { return !PipeSparkController::SoundStarted(); }},
      {"ShowroomLocator", [] { engine::GameObject::Create("Locator")->AddComponent<ShowroomLocator>(); },
       [] { return ShowroomLocator::Locator() == nullptr; }},
      {"RateManager::Rate", [] { RateManager::Rate = 5; }, [] { return RateManager::Rate == 0; }},
      {"VersionStamp", [] { VersionStamp::CURRENT_VERSION = "9.9"; VersionStamp::PREVIOUS_VERSION = "9.8"; },
       [] { return VersionStamp::CURRENT_VERSION.empty() && VersionStamp::PREVIOUS_VERSION.empty(); }},
      {"SettingsManager switches",
       [] { SettingsManager::HapticOn = SettingsManager::SoundOn = SettingsManager::MusicOn = false; },
       [] { return SettingsManager::HapticOn && SettingsManager::SoundOn && SettingsManager::MusicOn; }},
      {"TapticVurn", [] { TapticVurn::SetEnabled(false); }, [] { return TapticVurn::IsEnabled(); }},
      {"ClapSoundManager::IsEnable", [] { ClapSoundManager::IsEnable = false; },
       [] { return ClapSoundManager::IsEnable; }},
      {"AdManager request", [] { AdManager::CurrentRequestRewardedType = RewardType::SkipLevel; },
       [] { return AdManager::CurrentRequestRewardedType == RewardType::None; }},
      {"FinishManager::NewPodiumEnabled", [] { FinishManager::NewPodiumEnabled = true; },
       [] { return !FinishManager::NewPodiumEnabled; }},
      {"QuilmCore", [] { QuilmCore::IS_REMOTE_CONFIG = 1; QuilmCore::debug = false; },
       [] { return QuilmCore::IS_REMOTE_CONFIG == 0 && QuilmCore::debug; }},
      {"LevelInfoHelper::CompletedLevelCount", [] { LevelInfoHelper::CompletedLevelCount = 7; },
       [] { return LevelInfoHelper::CompletedLevelCount == 0; }},
      {"Log filter the game start sets", [] { engine::Log::SetFilter(engine::LogFilter::ErrorsOnly); },
       [] { return engine::Log::Filter() == engine::LogFilter::All; }},
      {"DebugConsoleController::ConsoleEnabled", [] { DebugConsoleController::ConsoleEnabled = true; },
       [] { return !DebugConsoleController::ConsoleEnabled; }},
  };
  for (const StaticCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    EXPECT_FALSE(c.initial()) << "the case must leave its static set";
  }
  // The world and the objects made by the rows are still alive here, so ShowroomLocator reading
  // null comes from the reset and not from its object being destroyed.
  engine::Statics::ResetAll();
  for (const StaticCase& c : cases) EXPECT_TRUE(c.initial()) << c.name;
}

}  // namespace
}  // namespace pruxa::test
