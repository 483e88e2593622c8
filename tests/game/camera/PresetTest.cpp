/*
 * Checks the current preset format, in which every field carries its own UseConfig flag beside its
 * value. The tests apply presets to the rig, step the world part of the way or past the end and
 * compare the rig's values: flags switch at once, numbers move over the duration. Running
 * transitions are shared between presets, so applying one stops those of the one before. The last
 * test reads a preset from JSON without touching the rig.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "tests/game/camera/CameraFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;

namespace {

struct PresetTest : ::testing::Test, CameraScene {
  PresetTest() : CameraScene(false) {}

  // Offset, follow speed and rotation over one second.
  static std::unique_ptr<NewCameraConfig> Moving() {
    // Fields not named here keep UseConfig false, so the rig's values for them must survive. The
    // first item of each pair is the flag, the second the value.
    auto p = std::make_unique<NewCameraConfig>();
    p->isTracking = {true, true};
    p->positionOffset = {true, {0, 10, -10}};
    p->followSpeed = {true, 1.0f};
    p->rotationOffset = {true, {40, 0, 0}};
    p->transitionDuration = 1;
    return p;
  }
};

TEST_F(PresetTest, FlagsSwitchAtOnceAndNumbersMoveOverTheTransition) {
  rig->PositionOffset = {0, 0, 0};
  rig->FollowSpeed = 0;
  rig->RotationOffset = {0, 0, 0};
  // Set beforehand to the opposite of what an unused flag holds by default, so a preset that wrote
  // its unused fields as well would be caught.
  rig->IsRotating = true;
  auto preset = Moving();
  preset->ApplyConfig(rig);
  EXPECT_TRUE(rig->IsTracking);
  EXPECT_TRUE(rig->IsRotating);  // not in use: untouched
  EXPECT_EQ(rig->PositionOffset, Vector3::Zero());  // a transition first moves at the next update
  // Half time is checked only as being between the two ends, which leaves the shape of the easing
  // free. The 0.6 s that follow bring the total to 1.1 s, past the duration of 1 s, where the
  // values must equal the targets exactly.
  hw.StepSeconds(0.5f);
  EXPECT_GT(rig->PositionOffset.y, 0.0f);
  EXPECT_LT(rig->PositionOffset.y, 10.0f);
  hw.StepSeconds(0.6f);
  EXPECT_EQ(rig->PositionOffset, (Vector3{0, 10, -10}));
  EXPECT_FLOAT_EQ(rig->FollowSpeed, 1.0f);
  EXPECT_EQ(rig->RotationOffset, (Vector3{40, 0, 0}));
}

TEST_F(PresetTest, ANewPresetStopsRunningTransitionsWhereTheyAre) {
  // The second preset uses another field, no field at all, or the same field. In each case the
  // first one's follow speed and rotation must stay at their values of 0.4 s.
  struct Case {
    const char* name;
    bool usesOffset;  // the second preset moves the offset itself
  } cases[] = {{"other fields only", false}, {"all unused", false}, {"same field", true}};
  for (const Case& c : cases) {
    rig->PositionOffset = {0, 0, 0};
    rig->FollowSpeed = 0;
    rig->RotationOffset = {0, 0, 0};
    auto first = Moving();
    first->ApplyConfig(rig);
    hw.StepSeconds(0.4f);
    const Vector3 midOffset = rig->PositionOffset;
    const float midSpeed = rig->FollowSpeed;
    const Vector3 midRotation = rig->RotationOffset;
    ASSERT_GT(midOffset.y, 0.0f) << c.name;
    ASSERT_LT(midOffset.y, 10.0f) << c.name;

    auto second = std::make_unique<NewCameraConfig>();
    second->transitionDuration = 0.5f;
    // The case's name is also its selector here and below: renaming it would turn the row into a
    // second "all unused" one.
    if (std::string(c.name) == "other fields only") second->rotateSpeed = {true, 0.7f};
    if (c.usesOffset) second->positionOffset = {true, {0, 2, -2}};
    second->ApplyConfig(rig);
    // The first preset had 0.6 s left and the second takes 0.5 s, so after 1.5 s a transition that
    // was still running would have reached its end value and shown itself.
    hw.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(rig->FollowSpeed, midSpeed) << c.name;  // stopped, never completed
    EXPECT_EQ(rig->RotationOffset, midRotation) << c.name;
    if (c.usesOffset)
      EXPECT_EQ(rig->PositionOffset, (Vector3{0, 2, -2})) << c.name;
    else
      EXPECT_EQ(rig->PositionOffset, midOffset) << c.name;
    if (std::string(c.name) == "other fields only") {
      EXPECT_FLOAT_EQ(rig->RotateSpeed, 0.7f);
    }
  }
}

TEST_F(PresetTest, ReadingTheRigMakesAPresetThatReturnsToItInHalfASecond) {
  rig->IsFollowing = true;
  rig->PositionOffset = {1, 2, 3};
  rig->TrackSpeed = 0.25f;
  rig->IsTracking = false;
  NewCameraConfig saved;
  // Reading the rig must replace this 3 with the fixed half second.
  saved.transitionDuration = 3;
  saved.ReadFromCameraController(*rig);
  EXPECT_FLOAT_EQ(saved.transitionDuration, 0.5f);
  // All flags have to be in use, false ones too; otherwise the saved preset could not switch
  // tracking off again after the zipline preset turned it on.
  for (const ConfigBool* b : {&saved.isFollowing, &saved.rotateOffsetWithTarget, &saved.isRotating,
                              &saved.rotateWithTarget, &saved.isTracking})
    EXPECT_TRUE(b->UseConfig);

  auto zipline = Moving();
  zipline->ApplyConfig(rig);
  hw.StepSeconds(1.1f);
  ASSERT_TRUE(rig->IsTracking);
  saved.ApplyConfig(rig);
  EXPECT_FALSE(rig->IsTracking);
  hw.StepSeconds(0.55f);
  EXPECT_EQ(rig->PositionOffset, (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(rig->TrackSpeed, 0.25f);
}

TEST_F(PresetTest, ApplyingWithoutARigOnlyStopsTransitions) {
  rig->PositionOffset = {0, 0, 0};
  // The preset is destroyed at the end of this statement while its transitions run on, so they
  // must not refer back to it.
  Moving()->ApplyConfig(rig);
  hw.StepSeconds(0.3f);
  const Vector3 mid = rig->PositionOffset;
  // Stopping comes before the rig is needed: a null rig with an empty preset still freezes the
  // offset where it is.
  NewCameraConfig().ApplyConfig(nullptr);
  hw.StepSeconds(1);
  EXPECT_EQ(rig->PositionOffset, mid);
}

TEST_F(PresetTest, PresetFilesReadEveryFieldByItsName) {
  const char* json = R"({"_isFollowing":{"UseConfig":true,"Value":true},
    "_positionOffset":{"UseConfig":true,"Value":{"x":1,"y":2,"z":3}},
    "_followSpeed":{"UseConfig":false,"Value":0.4},
    "_trackOffset":{"UseConfig":true,"Value":{"x":-4,"y":0,"z":0}},
    "_transitionDuration":1.5})";
  NewCameraConfig preset;
  // Overwriting leaves fields that the text does not name at their defaults, as isRotating shows
  // below. A field with UseConfig false still has its value read, here 0.4.
  ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(json, preset).Ok());
  EXPECT_TRUE(preset.isFollowing.UseConfig && preset.isFollowing.Value);
  EXPECT_EQ(preset.positionOffset.Value, (Vector3{1, 2, 3}));
  EXPECT_FALSE(preset.followSpeed.UseConfig);
  EXPECT_FLOAT_EQ(preset.followSpeed.Value, 0.4f);
  EXPECT_EQ(preset.trackOffset.Value.x, -4);
  EXPECT_FALSE(preset.isRotating.UseConfig);
  EXPECT_FLOAT_EQ(preset.transitionDuration, 1.5f);
}

}  // namespace
