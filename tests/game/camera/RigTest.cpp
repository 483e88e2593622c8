/*
 * Checks the motion of the camera rig itself, without presets. A tick works out a target position
 * and rotation from the markers and the offsets, then moves the transform a share of the way
 * there. Most tests set the rig's public fields and call Tick directly to control the number of
 * ticks; those about scheduling, the level reset and the single instance step the world or raise
 * the event instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "tests/game/camera/CameraFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Binds both markers and switches rotating and tracking off, so that following alone moves the rig
// until a test turns on more.
struct RigTest : ::testing::Test, CameraScene {
  RigTest() : CameraScene(false) {
    rig->FollowedTarget = Follow();
    rig->TrackedTarget = Track();
    rig->IsRotating = false;
    rig->IsTracking = false;
  }
};

TEST_F(RigTest, FollowOffsetIsRotatedByTheMarkersAnglesScaledPerAxis) {
  // The marker's angles are multiplied by the axis one by one before they turn the offset {0, 0,
  // -5}. Yaw 90 with factor 0.5 is a turn of 45 degrees: 5 * sin 45 = 3.5355 on both x and z.
  // Pitch 60 gives y = 5 * sin 60 = 4.3301 and z = -5 * cos 60 = -2.5.
  struct Case {
    Vector3 markerEuler, axis;
    bool rotate;
    Vector3 expectedOffset;
  } cases[] = {
      {{0, 90, 0}, {0, 1, 0}, false, {0, 0, -5}},         // switched off: the plain offset
      {{0, 90, 0}, {0, 1, 0}, true, {-5, 0, 0}},          // a quarter turn about up
      {{0, 90, 0}, {0, 0.5f, 0}, true, {-3.5355339f, 0, -3.5355339f}},
      {{0, 90, 0}, {1, 0, 1}, true, {0, 0, -5}},          // yaw ignored by the other axes
      {{60, 0, 0}, {1, 0, 0}, true, {0, 4.3301270f, -2.5f}},
      {{60, 0, 0}, {0, 1, 0}, true, {0, 0, -5}},
      {{0, 0, 90}, {0, 0, 1}, true, {0, 0, -5}},          // roll keeps the forward axis
  };
  rig->PositionOffset = {0, 0, -5};
  // A factor of 1 covers the whole way in one tick, so the position can be compared with the
  // target at once and no row is influenced by the one before.
  rig->FollowSpeed = 1;
  const Vector3 marker{3, 0.5f, 7};
  Character()->transform()->SetPosition(marker);
  for (const Case& c : cases) {
    const std::string what = "marker " + std::to_string(c.markerEuler.x) + "," + std::to_string(c.markerEuler.y) +
                             "," + std::to_string(c.markerEuler.z) + " axis " + std::to_string(c.axis.x) + "," +
                             std::to_string(c.axis.y) + "," + std::to_string(c.axis.z);
    Character()->transform()->SetRotation(Quaternion::Euler(c.markerEuler));
    rig->RotateOffsetWithTarget = c.rotate;
    rig->OffsetRotateAxis = c.axis;
    rig->Tick();
    ExpectNear(rig->TargetPosition(), marker + c.expectedOffset, 1e-4f, what);
    ExpectNear(rig->transform()->Position(), marker + c.expectedOffset, 1e-4f, what);
  }
}

TEST_F(RigTest, FactorsArePerTickAndClamped) {
  // With no offset the target is the marker itself, which makes the share of the way easy to
  // state.
  rig->PositionOffset = {0, 0, 0};
  const Vector3 start = rig->transform()->Position();
  const Vector3 target = Follow()->Position();
  // Two ticks at 0.25 leave 0.75 * 0.75 = 0.5625 of the way, so 0.4375 is covered. A speed of 2 is
  // held at 1 and does not overshoot; -1 is held at 0 and does not back away.
  struct Case {
    float speed;
    int ticks;
    float share;  // of the way covered
  } cases[] = {{0.25f, 1, 0.25f}, {0.25f, 2, 0.4375f}, {2.0f, 1, 1.0f}, {-1.0f, 3, 0.0f}, {0.0f, 5, 0.0f}};
  for (const Case& c : cases) {
    rig->transform()->SetPosition(start);
    rig->FollowSpeed = c.speed;
    for (int i = 0; i < c.ticks; ++i) rig->Tick();
    ExpectNear(rig->transform()->Position(), start + (target - start) * c.share, 1e-4f,
               "speed " + std::to_string(c.speed) + " ticks " + std::to_string(c.ticks));
  }
}

TEST_F(RigTest, TrackingWinsOverRotatingAndUsesTrackSpeed) {
  rig->IsFollowing = false;
  rig->FollowSpeed = 0;  // the rig stays where each case puts it
  // Seen from {0, 4, -6}, where each case puts the rig before its tick; the two positions have to
  // stay equal.
  const Vector3 look = (Track()->Position() - Vector3{0, 4, -6}).Normalized();
  const Quaternion toMarker = Quaternion::LookRotation(look);
  // The last row fixes how the track offset combines: its yaw of 20 is multiplied on the left and
  // so turns about the world's up, while its pitch of 10 is multiplied on the right and tilts in
  // the camera's own frame.
  struct Case {
    bool rotating, tracking;
    float rotateSpeed, trackSpeed;
    Vector3 trackOffset;
    Quaternion expectedTarget;
    float shareOfAngle;  // of the start-to-target angle still left after one tick
  } cases[] = {
      {true, false, 1, 0, {}, Quaternion::Euler(30, 0, 0), 0},
      {true, true, 1, 0, {}, toMarker, 1},  // the rotate factor is not used while tracking
      {true, true, 0, 1, {}, toMarker, 0},
      {false, true, 0, 0.5f, {}, toMarker, 0.5f},
      {true, true, 0, 1, {10, 20, 0},
       Quaternion::AngleAxis(20, Vector3::Up()) * toMarker * Quaternion::Euler(10, 0, 0), 0},
  };
  for (const Case& c : cases) {
    const std::string what = "rotating " + std::to_string(c.rotating) + " tracking " + std::to_string(c.tracking) +
                             " trackSpeed " + std::to_string(c.trackSpeed);
    // Every case starts from the identity rotation, so `whole` below is the full angle to cover
    // and the share left can be measured against it.
    rig->transform()->SetPositionAndRotation({0, 4, -6}, Quaternion::Identity());
    rig->IsRotating = c.rotating;
    rig->RotationOffset = {30, 0, 0};
    rig->RotateSpeed = c.rotateSpeed;
    rig->IsTracking = c.tracking;
    rig->TrackSpeed = c.trackSpeed;
    rig->TrackOffset = c.trackOffset;
    rig->Tick();
    EXPECT_LT(AngleBetween(rig->TargetRotation(), c.expectedTarget), 0.05f) << what;
    const float whole = AngleBetween(Quaternion::Identity(), c.expectedTarget);
    EXPECT_NEAR(AngleBetween(rig->transform()->Rotation(), c.expectedTarget), whole * c.shareOfAngle, 0.2f) << what;
  }
}

TEST_F(RigTest, SwitchedOffPartsKeepConvergingToTheirLastTarget) {
  // After one tick at 0.5 half of the way remains. The 40 ticks below shrink that by 0.5 to the
  // power of 40, so the rig ends on the stored target even with following off.
  rig->FollowSpeed = 0.5f;
  rig->PositionOffset = {0, 2, -3};
  rig->Tick();
  const Vector3 target = rig->TargetPosition();
  rig->IsFollowing = false;
  Character()->transform()->SetPosition({50, 0.5f, 50});  // no longer followed
  for (int i = 0; i < 40; ++i) rig->Tick();
  ExpectNear(rig->transform()->Position(), target, 1e-3f);

  // A marker that is gone leaves the target as it was, whatever the flags say.
  engine::Destroy(*Character());
  // Completes the destruction, so that the rig's targets are empty before the flags are turned on
  // again.
  hw.Step();
  rig->IsFollowing = true;
  rig->IsRotating = rig->RotateWithTarget = rig->RotateOffsetWithTarget = rig->IsTracking = true;
  rig->Tick();
  ExpectNear(rig->TargetPosition(), target, 1e-5f);
}

TEST_F(RigTest, TicksEveryFrameOrEveryPhysicsStepAndNotWhileDisabled) {
  hw.SetFrameTime(0.25f);
  engine::Time::SetFixedDeltaTime(0.125f);  // two physics steps a frame
  rig->PositionOffset = {0, 0, 0};
  rig->FollowSpeed = 0.5f;
  const Vector3 start = rig->transform()->Position();
  const Vector3 target = Follow()->Position();
  // One tick at 0.5 covers half of the way. With fixed updates the frame holds two ticks, which
  // leave 0.25 and cover 0.75. A disabled rig gets no tick in either mode.
  struct Case {
    bool fixed, enabled;
    float share;
  } cases[] = {{false, true, 0.5f}, {true, true, 0.75f}, {false, false, 0.0f}, {true, false, 0.0f}};
  for (const Case& c : cases) {
    rig->transform()->SetPosition(start);
    rig->UseFixedUpdate = c.fixed;
    rig->SetEnabled(c.enabled);
    hw.Step();
    ExpectNear(rig->transform()->Position(), start + (target - start) * c.share, 1e-4f,
               std::string("fixed ") + (c.fixed ? "yes" : "no") + (c.enabled ? " enabled" : " disabled"));
  }
}

TEST_F(RigTest, ResetOnLevelBuildReturnsToTheCreationPoseAndKeepsTheParameters) {
  rig->PositionOffset = {1, 2, 3};
  rig->FollowSpeed = 0.3f;
  // Moves the rig off its creation pose first; without that the reset would have nothing to undo.
  hw.Step(5);
  ASSERT_NE(rig->transform()->Position(), kCreationPosition);
  GameManager::OnLevelInitialized.Raise();
  EXPECT_EQ(rig->transform()->Position(), kCreationPosition);
  // The target has to be reset together with the transform: an old target would pull the rig away
  // again at the next tick while following is off.
  EXPECT_EQ(rig->TargetPosition(), kCreationPosition);
  EXPECT_EQ(rig->PositionOffset, (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(rig->FollowSpeed, 0.3f);
  EXPECT_EQ(rig->Camera(), camera);
}

TEST_F(RigTest, ASecondRigWarnsAndDestroysItself) {
  // The later rig gives way, and unlike a second preset controller it logs a warning. The first
  // one stays the shared instance and still answers the level event below.
  auto* second = engine::GameObject::Create("Rig 2")->AddComponent<SimpleCameraController>();
  hw.ExpectLog(engine::LogLevel::Warning, "Rig 2 (SimpleCameraController) is already in the scene and previous one has destroyed.");
  EXPECT_TRUE(second->IsPendingDestroy());
  EXPECT_EQ(SimpleCameraController::Instance.Get(), rig);
  hw.Step();
  GameManager::OnLevelInitialized.Raise();  // only the first rig is subscribed
  EXPECT_EQ(rig->transform()->Position(), kCreationPosition);
}

}  // namespace
