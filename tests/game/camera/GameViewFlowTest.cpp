/*
 * Runs the assembled game scene headless through one level: built and waiting, started, then
 * failed. The camera side is checked in two ways, by the rig's own state and by the preset lines
 * that reach the log, whose order shows which view was chosen when. In the waiting phase the
 * light, skybox and ground material are also compared with what the level's managers hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/CameraContent.h"
#include "game/content/GameScene.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/gameplay/camera/CameraConfigController.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

// Keeps the messages that begin with the preset mark, in logged order; rfind from position 0 can
// match only at the start, so a mark further inside a message does not count.
std::vector<std::string> PresetLines(const engine::test::LogRecorder& log) {
  std::vector<std::string> lines;
  for (const auto& e : log.Entries())
    if (e.message.rfind("-_- ", 0) == 0) lines.push_back(e.message);
  return lines;
}

// The whole game scene: the start-up chain builds the first level, which waits for the start at the fixed pose.
TEST(GameViewFlowTest, TheGameSceneShowsTheFixedPoseThenFollowsTheRun) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  ASSERT_NE(rig, nullptr);
  ASSERT_EQ(PresetLines(hw.log()), std::vector<std::string>{"-_- Set Start Config"}) << hw.log().Dump();
  EXPECT_FALSE(rig->Enabled());
  EXPECT_EQ(rig->transform()->Position(), CameraConfigController::kFirstSessionPosition);
  // Thirty more frames show that the pose holds while the rig is disabled, not just on the first
  // frame.
  hw.Step(30);
  EXPECT_EQ(rig->transform()->Position(), CameraConfigController::kFirstSessionPosition);

  // The scene's light and the level's look.
  ASSERT_NE(DirectionalLightManager::Instance.Get(), nullptr);
  EXPECT_FLOAT_EQ(DirectionalLightManager::Instance->Light()->Intensity(),
                  DirectionalLightManager::Instance->InGameIntensity->Value);
  ASSERT_NE(MapManager::Instance.Get(), nullptr);
  EnvironmentSet* set = MapManager::Instance->CurrentEnvironmentSet();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(engine::RenderSettings::Skybox(), set->GetSkyboxMaterial());
  engine::Transform* segments = MapManager::Instance->CurrentMap()->Find(MapManager::kSegments);
  ASSERT_TRUE(segments && segments->ChildCount() > 0);
  const auto first = segments->GetChild(0)->gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
  const auto ground = engine::GameObject::Find("DefaultGround")->GetComponentsInChildren<engine::MeshRenderer>();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(ground[0]->SharedMaterial(), first[0]->SharedMaterial());

  GameManager::Instance->StartLevel();
  EXPECT_TRUE(rig->Enabled());
  // Read after the start but before any frame, so a later difference comes from the frames that
  // follow.
  const engine::Vector3 fixed = rig->transform()->Position();
  hw.Step(30);
  const NewCameraConfig* gameplay = CameraConfigController::Instance->gameplayConfig.Get();
  EXPECT_LT(engine::Quaternion::Angle(rig->TargetRotation(), engine::Quaternion::Euler(gameplay->rotationOffset.Value)),
            0.01f);
  if (rig->FollowedTarget) {  // with the markers in the character
    EXPECT_NE(rig->transform()->Position(), fixed);
  }
  GameManager::Instance->FailLevel();
  const auto lines = PresetLines(hw.log());
  // The size is asserted first because the next check reads three lines from the front; further
  // lines after the fail preset are tolerated.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"-_- Set Start Config", "-_- Set Gameplay Config", "-_- Set Fail Config"}));
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

}  // namespace
