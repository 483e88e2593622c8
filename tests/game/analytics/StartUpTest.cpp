// The program's own start through its scenes against a loopback analytics service: the loader holds the game
// back until the open exchange is over, so the start-up chain reads this launch's answer, and a forced update
// never reaches the game scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/platform/AnalyticsNative.h"
#include "game/content/SplashContent.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/QuilmCore.h"
#include "tests/game/analytics/AnalyticsServer.h"
#include "tests/game/analytics/QuilmFixture.h"

namespace pruxa::test {
namespace {

class StartUpTest : public QuilmTest {
 protected:
  StartUpTest() { UseEndpoint(server.Base()); }

  static std::string SceneName() { return engine::SceneManager::GetActiveScene().Name(); }
  // Opens the program's scenes and pumps until the loader has had its answer and the splash, if it is
  // reached, has handed over to the game scene.
  void Start() {
    StartGame(hw->world());
    hw->Step();
    ASSERT_EQ(SceneName(), "Loader");
    ASSERT_TRUE(hw->PumpUntil([] { return QuilmCore::IS_REMOTE_CONFIG != 0; }, 20));
    hw->Step(30);  // the splash's asynchronous load of the game scene
  }

  AnalyticsServer server{kSecret};
};

TEST_F(StartUpTest, TheStartChainReadsThisLaunchsAnswer) {
  // The initial gems are read once, by the first start of the game scene.
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("tag-s", {{"initial_gem_amount", "777"}}), "h1"));
  Start();
  EXPECT_EQ(SceneName(), "Game");
  ASSERT_NE(GameManager::Instance.Get(), nullptr);
  EXPECT_EQ(QuilmCore::IS_REMOTE_CONFIG, 1);
  EXPECT_EQ(GemManager::GetGemCount(), 777) << "the game scene started before the answer was applied";
}

TEST_F(StartUpTest, AForcedUpdateStopsBeforeTheGameScene) {
  server.SetOpen(200, OpenAnswer("u1", ConfigJson("tag-s", {}), "h1", "99.0"));
  Start();
  hw->Step(120);
  EXPECT_EQ(SceneName(), "Loader");
  EXPECT_EQ(GameManager::Instance.Get(), nullptr);
  ASSERT_EQ(engine::AnalyticsNative::ForceUpdates().size(), 1u);
  EXPECT_EQ(engine::AnalyticsNative::ForceUpdates()[0].first, "Update needed");
}

TEST_F(StartUpTest, AFailedExchangeStillOpensTheGameWithTheDefaults) {
  server.SetOpen(500);
  Start();
  EXPECT_EQ(QuilmCore::IS_REMOTE_CONFIG, -1);
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_NE(GameManager::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace pruxa::test
