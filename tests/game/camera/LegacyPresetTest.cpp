/*
 * Applies the two older camera preset formats, the grouped CameraConfig and the whole-rig
 * CameraFullConfig, to a live rig and reads the rig's public values back. The first tests build
 * presets in code with Grouped and Whole; the later ones go through the registered legacy content,
 * the controller that converts points, the shot objects and finally the full game scene. The rig
 * is reached through SimpleCameraController::Instance and running transitions through the static
 * NewCameraConfig::Tweens, so every test sets up its own scene or world first. Tests that load by
 * path call RegisterLegacyCameraContent before the first load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/GameScene.h"
#include "game/content/LegacyCameraContent.h"
#include "game/core/MapManager.h"
#include "game/gameplay/camera/CameraConfig.h"
#include "game/gameplay/camera/CameraFullConfig.h"
#include "game/gameplay/camera/CameraShotDataSaver.h"
#include "game/gameplay/camera/GameCameraController.h"
#include "game/gameplay/obstacles/InteractionTrigger.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/camera/WaypointContainerSO.h"
#include "tests/game/camera/CameraFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;

namespace {

// What a rig shows once a preset's transition is over.
struct RigValues {
  // Read, kStart and the expected rows fill this struct by position, so the field order is part of
  // the contract: swapping two of these bools would still compile and would silently change what
  // the tables mean.
  bool following, rotating, tracking;
  Vector3 positionOffset;
  float followSpeed;
  Vector3 rotationOffset;
  float rotateSpeed;
  Vector3 trackOffset;
  float trackSpeed;
};

// Returns copies, so a snapshot stays as it was while the rig's transition moves on.
RigValues Read(const SimpleCameraController& r) {
  return {r.IsFollowing,    r.IsRotating,     r.IsTracking,  r.PositionOffset, r.FollowSpeed,
          r.RotationOffset, r.RotateSpeed,    r.TrackOffset, r.TrackSpeed};
}

// `a` is the actual state and `e` the expected one. Non-fatal checks let one run report every
// wrong field, and `what` names the case, since all cases of a table fail at the same place in the
// code.
void ExpectValues(const RigValues& a, const RigValues& e, const std::string& what) {
  EXPECT_EQ(a.following, e.following) << what;
  EXPECT_EQ(a.rotating, e.rotating) << what;
  EXPECT_EQ(a.tracking, e.tracking) << what;
  ExpectNear(a.positionOffset, e.positionOffset, 1e-4f, what + " position offset");
  EXPECT_NEAR(a.followSpeed, e.followSpeed, 1e-5f) << what;
  ExpectNear(a.rotationOffset, e.rotationOffset, 1e-4f, what + " rotation offset");
  EXPECT_NEAR(a.rotateSpeed, e.rotateSpeed, 1e-5f) << what;
  ExpectNear(a.trackOffset, e.trackOffset, 1e-4f, what + " track offset");
  EXPECT_NEAR(a.trackSpeed, e.trackSpeed, 1e-5f) << what;
}

// Builds a preset whose three switches are the opposite of kStart (following and rotating off,
// tracking on), so an applied group is visible by its switch as well as its numbers. The numbers
// are filled in even for groups that are not used: if an unused group leaked through, the rig
// would show {1, 2, 3} instead of {0, 5, -6}, for example.
CameraConfig Grouped(bool follow, bool rotate, bool track) {
  CameraConfig c;
  c.useFollow = follow;
  c.isFollowing = false;
  c.positionOffset = {1, 2, 3};
  c.followSpeed = 0.5f;
  c.useRotate = rotate;
  c.isRotating = false;
  c.rotationOffset = {10, 20, 0};
  c.rotateSpeed = 0.6f;
  c.useTrack = track;
  c.isTracking = true;
  c.trackOffset = {4, 5, 6};
  c.trackSpeed = 0.7f;
  c.transitionDuration = 0.5f;
  return c;
}

// The two arguments choose when a switch flips: false sets it on applying, true holds it back
// until the transition ends. No rotate speed or track offset is set here, which is why the
// expected rows keep the rig's own 0.1 and zero for them.
CameraFullConfig Whole(bool followOnEnd, bool trackOnEnd) {
  CameraFullConfig c;
  c.SetFollowingOnEnd = followOnEnd;
  c.isFollowing = false;
  c.positionOffset = {0, 8, -10};
  c.followSpeed = 0.3f;
  c.SetTrackingOnEnd = trackOnEnd;
  c.isTracking = true;
  c.rotationOffset = {35, 0, 0};
  c.trackSpeed = 0.4f;
  c.transitionDuration = 0.5f;
  return c;
}

// The rig as the scene creates it: following and rotating, not tracking.
constexpr RigValues kStart{true, true, false, {0, 5, -6}, 0.1f, {30, 0, 0}, 0.1f, {}, 0.1f};

TEST(LegacyPresetTest, PresetsSetTheRigsValues) {
  // Each row pairs a preset with the switches at half time and with all values at the end. The two
  // whole-rig rows end in the same state and differ only at half time, so that column is what
  // tells an immediate switch from a delayed one.
  const struct {
    const char* name;
    std::function<void(SimpleCameraController*)> apply;
    bool following, rotating, tracking;  // halfway through the transition
    RigValues after;
  } cases[] = {
      {"grouped, every group", [](SimpleCameraController* r) { Grouped(true, true, true).ApplyConfig(r); },
       false, false, true,
       {false, false, true, {1, 2, 3}, 0.5f, {10, 20, 0}, 0.6f, {4, 5, 6}, 0.7f}},
      {"grouped, rotate group only", [](SimpleCameraController* r) { Grouped(false, true, false).ApplyConfig(r); },
       true, false, false,
       {true, false, false, {0, 5, -6}, 0.1f, {10, 20, 0}, 0.6f, {}, 0.1f}},
      {"whole rig, switches at once", [](SimpleCameraController* r) { Whole(false, false).ApplyConfig(r); },
       false, true, true,
       {false, true, true, {0, 8, -10}, 0.3f, {35, 0, 0}, 0.1f, {}, 0.4f}},
      {"whole rig, switches at the end", [](SimpleCameraController* r) { Whole(true, true).ApplyConfig(r); },
       true, true, false,
       {false, true, true, {0, 8, -10}, 0.3f, {35, 0, 0}, 0.1f, {}, 0.4f}},
  };
  for (const auto& c : cases) {
    // A new scene for each row: the presets change the rig for good, and every row has to begin at
    // kStart.
    CameraScene s(false);
    s.hw.SetFrameTime(0.05f);
    ExpectValues(Read(*s.rig), kStart, std::string(c.name) + " before");
    c.apply(s.rig);
    // Five frames of 0.05 s make 0.25 s, half of the 0.5 s that Grouped and Whole set as their
    // duration.
    s.hw.Step(5);
    EXPECT_EQ(s.rig->IsFollowing, c.following) << c.name << " halfway";
    EXPECT_EQ(s.rig->IsRotating, c.rotating) << c.name << " halfway";
    EXPECT_EQ(s.rig->IsTracking, c.tracking) << c.name << " halfway";
    // Six more frames reach 0.55 s, one frame past the end, so the numbers have arrived and the
    // delayed switches have flipped.
    s.hw.Step(6);
    ExpectValues(Read(*s.rig), c.after, std::string(c.name) + " after");
  }
}

// The older grouped preset stops nothing: a live preset's transition of the same parameter keeps running.
TEST(LegacyPresetTest, GroupedPresetLeavesRunningTransitionsAlone) {
  CameraScene s(false);
  // Both presets move the position offset, the live one for 2 s. The grouped one is applied while
  // that transition has only just begun.
  auto live = MakePreset("live", 9, 2.0f);
  live->ApplyConfig(s.rig);
  Grouped(true, false, false).ApplyConfig(s.rig);
  EXPECT_TRUE(NewCameraConfig::Tweens[NewCameraConfig::kPositionOffset].IsActive());
  // 2.1 s is just past the live preset's own duration, so the transition is inactive now because
  // it ran out, not because the grouped preset ended it.
  s.hw.StepSeconds(2.1f);
  EXPECT_FALSE(NewCameraConfig::Tweens[NewCameraConfig::kPositionOffset].IsActive());
}

TEST(LegacyPresetTest, ADelayedSwitchDoesNothingOnceTheRigIsGone) {
  CameraScene s(false);
  // Both switches are put off to the end of the transition, so they are still pending when the rig
  // is destroyed below.
  Whole(true, true).ApplyConfig(s.rig);
  engine::Destroy(*s.rigObject);
  SimpleCameraController::Instance = nullptr;
  // One second goes past the 0.5 s at which the pending switches fall due, with no rig left to
  // receive them.
  s.hw.StepSeconds(1);
  EXPECT_EQ(s.hw.log().Errors(), 0) << s.hw.log().Dump();
}

// The game's camera controller converts with the rig's camera: a point straight ahead is the screen's centre.
TEST(LegacyPresetTest, GameCameraControllerConvertsThroughTheRigsCamera) {
  CameraScene s(false);
  RegisterLegacyCameraContent();
  engine::GameObject* hint = engine::GameObject::Create("Hint");
  AddHintCameraController(*hint);
  auto* controller = hint->GetComponent<GameCameraController>();
  ASSERT_NE(controller, nullptr);
  // A lookup by the base type has to find the very component that the lookup by the concrete type
  // found.
  VurnCameraController* contract = hint->GetComponent<VurnCameraController>();
  EXPECT_EQ(contract, controller) << "the hint looks the controller up by its contract";

  engine::Transform* cam = s.camera->transform();
  // Ten units along the view axis: the point must land on the middle of the screen, with its
  // distance of 10 as the z of the result.
  const Vector3 ahead = cam->Position() + cam->Forward() * 10.0f;
  const Vector3 screen = controller->GetScreenPoint(ahead);
  EXPECT_NEAR(screen.x, engine::Screen::Width() / 2.0f, 0.5f);
  EXPECT_NEAR(screen.y, engine::Screen::Height() / 2.0f, 0.5f);
  EXPECT_NEAR(screen.z, 10.0f, 1e-3f);
  // The way back needs all three components: x and y give the direction and z the distance, so
  // dropping z would lose the original point.
  ExpectNear(controller->GetWorldPoint(screen), ahead, 1e-3f, "back to the world");

  // The shipped waypoints: the start pose is nearer than the podium to a camera behind the start line.
  s.rigObject->transform()->SetPosition({0, 6, -5});
  EXPECT_EQ(controller->GetCurrentWayPoint(), "Start");

  SimpleCameraController::Instance = nullptr;  // no game camera: points pass through unchanged
  EXPECT_EQ(controller->GetScreenPoint({1, 2, 3}), Vector3(1, 2, 3));
  EXPECT_EQ(controller->GetCurrentWayPoint(), "");
}

TEST(LegacyPresetTest, ShippedPresetsLoadWithTheirFormats) {
  engine::test::HeadlessWorld hw;
  RegisterLegacyCameraContent();
  const auto* wide = engine::Resources::Load<OldConfigs::CameraConfig>(LegacyCameraPaths::kWideShot);
  // The asset is loaded through its base type, so this cast proves that the file produced the
  // whole-rig format. It also makes the static_cast below valid.
  ASSERT_NE(dynamic_cast<const CameraFullConfig*>(wide), nullptr);
  EXPECT_EQ(static_cast<const CameraFullConfig*>(wide)->positionOffset, Vector3(0, 8.5f, -10.5f));
  const auto* back = engine::Resources::Load<CameraConfig>(LegacyCameraPaths::kRunwayReturn);
  ASSERT_NE(back, nullptr);
  // With the follow group off, this preset does not drive the position offset itself, yet the
  // level 5 test still expects the runway offset to return after it.
  EXPECT_FALSE(back->useFollow);
  EXPECT_EQ(back->rotationOffset, Vector3(28, 0, 0));
  const auto* waypoints = engine::Resources::Load<WaypointContainerSO>(LegacyCameraPaths::kWaypoints);
  ASSERT_NE(waypoints, nullptr);
  ASSERT_EQ(waypoints->WaypointList.size(), 2u);
  // Resolves each reference in the list, so a waypoint whose target cannot be loaded is reported
  // with its path.
  for (const auto& w : waypoints->WaypointList) EXPECT_NE(w.Get(), nullptr) << w.Path();
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST(LegacyPresetTest, UnsafePresetNamesLeaveTheShotInert) {
  engine::test::HeadlessWorld hw;
  RegisterLegacyCameraContent();
  engine::GameObject* shot = engine::Instantiate(*engine::Resources::Load<engine::Template>(LegacyCameraPaths::kCameraShot));
  auto* saver = shot->GetComponent<CameraShotDataSaver>();
  // A plain preset name resolves to a full path and hooks one listener to the trigger. This good
  // load also gives the bad inputs below something to clear.
  saver->LoadData(R"({"c":"WideShot"})");
  EXPECT_EQ(saver->PresetPath(), LegacyCameraPaths::kWideShot);
  EXPECT_EQ(shot->GetComponent<InteractionTrigger>()->onInteracted.size(), 1u);
  // The same saver is loaded again, so a rejected name must take back the earlier path and
  // listener, not merely add none. The rows cover a name that climbs out of its folder, an empty
  // name and text that is not JSON.
  for (const char* data : {R"({"c":"../../settings/secret"})", R"({"c":""})", "not json"}) {
    saver->LoadData(data);
    EXPECT_EQ(saver->PresetPath(), "") << data;
    EXPECT_TRUE(shot->GetComponent<InteractionTrigger>()->onInteracted.empty()) << data;
  }
}

// Collects the camera shots below the current map, or nothing when there is no map. The pointers
// do not own the shots, so fetch them again after the level is rebuilt.
std::vector<CameraShotDataSaver*> Shots() {
  std::vector<CameraShotDataSaver*> shots;
  if (engine::Transform* map = MapManager::Instance->CurrentMap())
    for (CameraShotDataSaver* s : map->gameObject()->GetComponentsInChildren<CameraShotDataSaver>()) shots.push_back(s);
  return shots;
}

// On the game scene: level 5 places two camera shots; walking through them pulls the camera back wide, then
// returns it to the runway view with the heel-height offset.
TEST(LegacyPresetTest, LevelFiveWalksThroughTheWideShotAndBack) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  GameManager::Instance->JumpToLevel(5);
  hw.Step();
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u) << hw.log().Dump();
  // Sorted along z, so shots[0] is the one she reaches first, whatever order the hierarchy lists
  // them in.
  std::sort(shots.begin(), shots.end(), [](auto* a, auto* b) {
    return a->transform()->Position().z < b->transform()->Position().z;
  });
  EXPECT_EQ(shots[0]->PresetPath(), LegacyCameraPaths::kWideShot);
  EXPECT_EQ(shots[1]->PresetPath(), LegacyCameraPaths::kRunwayReturn);

  GameManager::Instance->StartLevel();
  hw.StepSeconds(1);
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  ASSERT_NE(rig, nullptr);
  // Taken after a second of play, so it includes what the start of the level did to the offset.
  // This is the value the second shot must bring back.
  const Vector3 runwayOffset = rig->PositionOffset;
  Interactor* sensor = CharacterManager::Instance->Character()->GetComponentInChildren<Interactor>();
  ASSERT_NE(sensor, nullptr);

  // The trigger is entered by hand, so the test does not depend on when she reaches the shot or on
  // the physics reporting the contact.
  sensor->OnTriggerEnter(*shots[0]->GetComponent<engine::BoxCollider>());
  hw.StepSeconds(1.1f);
  EXPECT_EQ(rig->PositionOffset, Vector3(0, 8.5f, -10.5f));
  EXPECT_EQ(rig->RotationOffset, Vector3(34, 0, 0));

  sensor->OnTriggerEnter(*shots[1]->GetComponent<engine::BoxCollider>());
  hw.StepSeconds(1.1f);
  EXPECT_EQ(rig->RotationOffset, Vector3(28, 0, 0));
  ExpectNear(rig->PositionOffset, runwayOffset, 1e-4f, "the runway offset, heels included");
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

}  // namespace
