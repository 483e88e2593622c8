/*
 * Checks how the height of the heel stack drives the camera's field of view and the rig's position
 * offset. A height change moves the offset at once and eases the view over one second, while a
 * level build or a body change binds the current stack and sets the view without easing. The tests
 * change heels, step the headless clock and compare with values worked out from the fixture's
 * settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/camera/CameraFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;

namespace {

constexpr float kDefaultFov = 50.0f;
const Vector3 kDefaultOffset{0, 5, -6};

// The scene is built without the preset controller, so the gameplay preset is handed to the offset
// component directly and no other preset can move the rig.
struct HeelOffsetTest : ::testing::Test, CameraScene {
  std::unique_ptr<NewCameraConfig> gameplay = MakePreset("gameplay", 0);

  HeelOffsetTest() : CameraScene(false, true) {
    gameplay->positionOffset.UseConfig = false;  // the default offset is taken whether or not it is used
    gameplay->positionOffset.Value = kDefaultOffset;
    offset->gameplayConfig = gameplay.get();
    offset->DistanceDirection = {0, 3, -4};
    offset->OffsetHeightMultiplier = 0.5f;
    offset->FovIncrease = 2;
    offset->FovDuration = 1;
    camera->SetFieldOfView(kDefaultFov);
    hw.Step();  // the defaults are recorded before the first frame
    GameManager::OnLevelInitialized.Raise();
  }

  // The direction (0, 3, -4) has length 5, so its unit vector is (0, 0.6, -0.8), and each heel
  // adds half of it. Four heels give (0, 5, -6) + (0, 1.2, -1.6) = (0, 6.2, -7.6).
  static Vector3 Offset(int h) { return kDefaultOffset + Vector3{0, 0.6f, -0.8f} * (0.5f * static_cast<float>(h)); }
};

TEST_F(HeelOffsetTest, HeelsRaiseTheViewOverTheDurationAndMoveTheOffsetAtOnce) {
  for (int h : {1, 3, 6}) {
    Heels()->Height = 0;
    // Brings the view back to 50 at once, so each round eases from the default and not from the
    // last round's end.
    GameManager::OnLevelInitialized.Raise();
    ASSERT_FLOAT_EQ(camera->FieldOfView(), kDefaultFov);
    Heels()->AddHeight(h);
    ExpectNear(rig->PositionOffset, Offset(h), 1e-5f, "heels " + std::to_string(h));
    hw.StepSeconds(0.5f);
    // Out-quadratic: three quarters of the way at half the time.
    EXPECT_NEAR(camera->FieldOfView(), kDefaultFov + 2.0f * h * 0.75f, 0.1f * h) << h;
    hw.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), kDefaultFov + 2.0f * h) << h;
  }
}

TEST_F(HeelOffsetTest, ASecondChangeStartsWhereTheFirstStopped) {
  Heels()->AddHeight(5);
  hw.StepSeconds(0.3f);
  // Five heels aim at 60, and 0.3 seconds of the ease give about 51 percent of the way, near 55.
  const float stopped = camera->FieldOfView();
  ASSERT_GT(stopped, kDefaultFov);
  ASSERT_LT(stopped, kDefaultFov + 10);
  Heels()->RemoveHeight(4);  // target: one heel
  hw.Step();
  EXPECT_NEAR(camera->FieldOfView(), stopped, 0.5f);  // no jump back to the default, nor on to the old target
  hw.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), kDefaultFov + 2);
  ExpectNear(rig->PositionOffset, Offset(1), 1e-5f);
}

TEST_F(HeelOffsetTest, ZeroHeelsGiveExactlyTheDefaults) {
  Heels()->AddHeight(0);
  hw.StepSeconds(1.2f);
  EXPECT_EQ(camera->FieldOfView(), kDefaultFov);
  EXPECT_EQ(rig->PositionOffset.x, kDefaultOffset.x);
  EXPECT_EQ(rig->PositionOffset.y, kDefaultOffset.y);
  EXPECT_EQ(rig->PositionOffset.z, kDefaultOffset.z);
}

// The stack is not cleared between rounds, so it grows to 1, 2 and 3 heels and the expected offset
// reads the current height.
TEST_F(HeelOffsetTest, AnyLengthOfTheDirectionGivesTheSameOffset) {
  for (Vector3 direction : {Vector3{0, 0.03f, -0.04f}, Vector3{0, 3, -4}, Vector3{0, 300, -400}}) {
    offset->DistanceDirection = direction;
    Heels()->AddHeight(1);
    ExpectNear(rig->PositionOffset, Offset(Heels()->Height), 1e-4f, "length " + std::to_string(direction.Magnitude()));
  }
}

TEST_F(HeelOffsetTest, EveryLevelBuildRebindsToTheCurrentStack) {
  HeelController* old = Heels();
  SpawnCharacter(4);  // a checkpoint restart brings its saved heels before the build ends
  GameManager::OnLevelInitialized.Raise();
  EXPECT_FLOAT_EQ(camera->FieldOfView(), kDefaultFov + 8);  // at once
  ExpectNear(rig->PositionOffset, Offset(4), 1e-5f, "the offset counts the stack at once");
  // Checked before the next step, while the old character still exists.
  EXPECT_EQ(old->OnHeightChanged.Count(), 0u) << "the old stack was left bound";
  hw.Step();  // the old character goes
  Heels()->AddHeight(1);
  ExpectNear(rig->PositionOffset, Offset(5), 1e-5f);

  // With no character at all the view returns to the default.
  engine::Destroy(*Character());
  hw.Step();
  GameManager::OnLevelInitialized.Raise();
  EXPECT_FLOAT_EQ(camera->FieldOfView(), kDefaultFov);
}

TEST_F(HeelOffsetTest, ABodyChangeRebindsAtOnce) {
  Heels()->AddHeight(3);
  hw.StepSeconds(1.1f);
  ASSERT_FLOAT_EQ(camera->FieldOfView(), kDefaultFov + 6);
  HeelController* old = Heels();
  UserActiveGameState outfit;
  outfit.itemInfoList.push_back({ItemType::SKIN, ItemId::ShopItem_13});
  // No level event is raised here; the body change alone has to bind the new stack.
  characters->UpdateExtension(outfit, true);
  ASSERT_NE(Heels(), old);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), kDefaultFov);  // the new body stands on no heels
  EXPECT_EQ(old->OnHeightChanged.Count(), 0u);
  Heels()->AddHeight(2);
  ExpectNear(rig->PositionOffset, Offset(2), 1e-5f);
}

TEST_F(HeelOffsetTest, TheTimedFormEasesTheOffsetToo) {
  // Setting the height directly leaves the offset at its default, whereas AddHeight would move it
  // at once and leave nothing to ease.
  Heels()->Height = 4;
  offset->UpdateCameraOffset(1.0f);
  EXPECT_EQ(rig->PositionOffset, kDefaultOffset);
  hw.StepSeconds(0.5f);
  EXPECT_GT(rig->PositionOffset.y, kDefaultOffset.y);
  EXPECT_LT(rig->PositionOffset.y, Offset(4).y);
  hw.StepSeconds(0.6f);
  ExpectNear(rig->PositionOffset, Offset(4), 1e-5f);
  EXPECT_FLOAT_EQ(offset->GetFov(), kDefaultFov + 8);
}

}  // namespace
