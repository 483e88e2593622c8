#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStarter.h"
#include "engine/render/Material.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/MapManager.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

// The game scene's first level waits for the tap, and its heel pickups carry their level data.
TEST(GameSceneTap, TheFirstTapAfterTheBootStartsTheLevel) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  ASSERT_NE(engine::FindObjectOfType<LevelStarter>(), nullptr);
  ASSERT_NE(SoundManager::Instance.Get(), nullptr) << "gem and heel pickups play through it";
  ASSERT_NE(GameManager::Instance.Get(), nullptr);
  EXPECT_TRUE(LevelStarter::IsCheckingInput()) << "armed by the level build";
  EXPECT_FALSE(GameManager::Instance->IsPlaying);

  int heels = 0;
  for (HeelPart* heel : engine::FindObjectsOfType<HeelPart>()) heels += heel->IncreaseAmount;
  EXPECT_GT(heels, 0) << "the first level has heel pickups";
  EXPECT_EQ(MapManager::Instance->GetLevelHeelCount(), heels);

  hw.Tap({540, 960});
  hw.Step();
  EXPECT_TRUE(GameManager::Instance->IsPlaying);
  EXPECT_FALSE(LevelStarter::IsCheckingInput());
  hw.StepSeconds(3);
  // No pickup met a missing part (a sound manager, a wallet) and no level data was refused.
  EXPECT_EQ(hw.log().Count(engine::LogLevel::Error, "destroyed but is still being accessed"), 0) << hw.log().Dump();
  EXPECT_EQ(hw.log().Count(engine::LogLevel::Error, "Level data"), 0) << hw.log().Dump();
}

}  // namespace
