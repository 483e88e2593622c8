/*
 * Checks how the version stamp moves between starts and how the splash scene loads, shows its
 * campaign logo and gives way to the game. The version tests run the start-up code directly with
 * different application versions. The splash tests register a tiny game scene in place of the full
 * one and watch the scene manager's active scene frame by frame. The last test uses the plain
 * fixture and the program's own StartGame, so it passes through the loader and the full game
 * scene.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/content/SplashContent.h"
#include "game/core/GameManager.h"
#include "game/core/QuilmCore.h"
#include "game/economy/DSManager.h"
#include "game/services/SettingsManager.h"
#include "game/ui/menu/DevBuildUIController.h"
#include "game/ui/menu/SplashScreenController.h"
#include "game/ui/menu/VersionStamp.h"
#include "tests/game/settings/SettingsFixture.h"

namespace pruxa::test {
namespace {

using engine::PlayerPrefs;

using VersionStampTest = SettingsWorld;

// Each start runs the switches' start-up, which stamps the version first.
TEST_F(VersionStampTest, PreviousVersionIsTheOneBeforeTheLastUpdate) {
  // The rows build on each other through the stored preferences, so their order matters. Moving
  // from 1.2.0 to 1.3.0 makes 1.2.0 the previous version, repeating 1.3.0 keeps it, and 1.4.0 then
  // makes 1.3.0 the previous one.
  struct Start {
    const char* app;
    const char* current;
    const char* previous;
  } starts[] = {
      {"1.2.0", "1.2.0", "1.2.0"},  // fresh install
      {"1.3.0", "1.3.0", "1.2.0"},  // update
      {"1.3.0", "1.3.0", "1.2.0"},  // same version again: nothing changes
      {"1.4.0", "1.4.0", "1.3.0"},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.app);
    engine::Application::SetVersion(s.app);
    SettingsManager::InitializeValue();
    EXPECT_EQ(PlayerPrefs::GetString(VersionStamp::CURRENT_VERSION_PREF), s.current);
    EXPECT_EQ(PlayerPrefs::GetString(VersionStamp::PREVIOUS_VERSION_PREF), s.previous);
    EXPECT_EQ(VersionStamp::CURRENT_VERSION, s.current);
    EXPECT_EQ(VersionStamp::PREVIOUS_VERSION, s.previous);
  }
}

TEST_F(VersionStampTest, BlankStoredVersionCountsAsAFreshInstall) {
  // Two spaces count as no version at all, so the stored "0.9" is dropped too and both values
  // become 2.0.
  PlayerPrefs::SetString(VersionStamp::CURRENT_VERSION_PREF, "  ");
  PlayerPrefs::SetString(VersionStamp::PREVIOUS_VERSION_PREF, "0.9");
  engine::Application::SetVersion("2.0");
  VersionStamp::Initialize();
  EXPECT_EQ(VersionStamp::CURRENT_VERSION, "2.0");
  EXPECT_EQ(VersionStamp::PREVIOUS_VERSION, "2.0");
}

class SplashTest : public SettingsWorld {
 protected:
  // The splash over a stand-in game scene that only leaves a marker.
  SplashTest() {
    engine::SceneManager::Register(SceneIndex::kSplash, "Splash", BuildSplashScene);
    engine::SceneManager::Register(SceneIndex::kGame, "Game", [] { engine::GameObject::Create("GameMarker"); });
  }
  SplashScreenController* OpenSplash() {
    engine::SceneManager::LoadScene(SceneIndex::kSplash);
    hw.Step(2);  // built at the end of the first frame, started in the second
    return engine::FindObjectOfType<SplashScreenController>();
  }
};

TEST_F(SplashTest, SliderFollowsTheLoadOnceItPassesATenthThenTheGameSceneTakesOver) {
  SplashScreenController* splash = OpenSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(engine::FindObjectOfType<DevBuildUIController>(), nullptr) << "the overlay removes itself";
  engine::Slider* bar = splash->ProgressBar.Get();
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f) << "progress 0 on the request frame leaves the slider at its start";
  std::vector<float> values;
  // The limit of ten values ends the loop if the load never finishes; the scene check after it
  // then fails.
  while (engine::SceneManager::GetActiveScene().Name() == "Splash" && values.size() < 10) {
    hw.Step();
    // The name is checked again because the step may have switched scenes, and the slider belongs
    // to the splash that goes away with the switch.
    if (engine::SceneManager::GetActiveScene().Name() == "Splash") values.push_back(bar->Value());
  }
  EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
  EXPECT_NE(engine::GameObject::Find("GameMarker"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<SplashScreenController>(), nullptr);
  // The search compares floats exactly, which works because 0.5 has an exact binary form.
  EXPECT_NE(std::find(values.begin(), values.end(), 0.5f), values.end()) << "0.5 shows as 0.5";
}

TEST_F(SplashTest, CampaignLogoNeedsTheRemoteSwitchAndARunningCampaign) {
  struct Case {
    const char* remote;
    DSType campaign;
    bool shown;
  } cases[] = {{"true", DSType::KC, true},
               {"false", DSType::KC, false},
               {"true", DSType::None, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.remote) + " " + engine::EnumName(c.campaign));
    Remote({{"splash_ds_enabled", c.remote}});
    DSManager::GetInstance().type = c.campaign;
    DSManager::GetInstance().trackedScreens = {"SplashScreen"};
    // The log keeps growing over the cases, so the count before opening is subtracted. Just the
    // first case, "true" with KC, should add one line.
    const int before = hw.log().Count(engine::LogLevel::Info, "DIRECT_SALES_SHOWN KC SplashScreen");
    SplashScreenController* splash = OpenSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->DSLogo->ActiveSelf(), c.shown);
    EXPECT_EQ(hw.log().Count(engine::LogLevel::Info, "DIRECT_SALES_SHOWN KC SplashScreen") - before, c.shown ? 1 : 0);
    // Each case has to reach the game scene so that the next one loads a new splash.
    EXPECT_TRUE(hw.StepUntil([] { return engine::SceneManager::GetActiveScene().Name() == "Game"; }, 10));
  }
}

// The program's own start: the splash, then the full game scene with its start-up chain.
TEST_F(SettingsWorld, ProgramGoesFromTheLoaderThroughTheSplashToTheGameWithItsBootstrap) {
  StartGame(hw.world());
  hw.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Loader");
  ASSERT_TRUE(hw.StepUntil([] { return engine::SceneManager::GetActiveScene().Name() == "Splash"; }, 600))
      << "the loader opens the splash once the analytics client's first exchange is over";
  ASSERT_TRUE(hw.StepUntil([] { return GameManager::Instance.Get() != nullptr; }, 10));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().BuildIndex(), SceneIndex::kGame);
  // GameManager exists before its start-up work is checked; these two frames come in between,
  // ahead of the version stamp check.
  hw.Step(2);
  EXPECT_FALSE(VersionStamp::CURRENT_VERSION.empty()) << "the start-up chain stamped the version";
  EXPECT_NE(engine::GameObject::Find("App"), nullptr) << "the game scene carries its bootstrap";
  EXPECT_NE(QuilmCore::Instance.Get(), nullptr) << "the analytics client outlives the loader";
}

}  // namespace
}  // namespace pruxa::test
