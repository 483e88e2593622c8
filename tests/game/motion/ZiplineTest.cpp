/*
 * Tests the zipline from its geometry up to the whole ride. The path answers points by distance,
 * the follower moves a rider along it, and the state behaviour ties both to the character. A ride
 * has two phases: she is first moved to the line's start with her body and collisions off, then
 * the follower carries her until the end is reached and walking resumes. The later tests interrupt
 * one phase or the other, shrink the line to a point or leave the path out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/pickups/CollectorColliderController.h"
#include "game/gameplay/heels/ModelHeightController.h"
#include "game/gameplay/motion/Path.h"
#include "game/gameplay/motion/PathFollower.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "game/gameplay/motion/ZiplineBehavior.h"
#include "tests/game/motion/MotionFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;
using States = CharacterStateController::States;

namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A bare path from `start` to `end` with a handle.
Path* MakePath(Vector3 start, Vector3 end) {
  auto* go = engine::GameObject::Create("Line");
  auto* path = go->AddComponent<Path>();
  // Each entry carries a pointer to one of the path's fields, so the loop can create the child,
  // place it in the world and store it in that field. The handle begins at the line's start.
  for (auto [name, at, ref] : {std::tuple{"Start", start, &path->pathStart}, std::tuple{"End", end, &path->pathEnd},
                               std::tuple{"Handle", start, &path->ziplineHandle}}) {
    auto* t = engine::GameObject::Create(name, go->transform())->transform();
    t->SetPosition(at);
    *ref = t;
  }
  return path;
}

TEST(ZiplinePath, PointsAlongTheLineClampedOrNotAndAZeroLengthAnswersItsEnd) {
  engine::test::HeadlessWorld hw;
  Path* path = MakePath({0, 2, 0}, {0, 2, 10});
  struct Case {
    float dist;
    bool clamped;
    Vector3 point;
  };
  // On a line of 10, a distance of 12 runs on to z 12 unclamped and stops at z 10 clamped; -1
  // behaves the same way at the start.
  const Case cases[] = {{0, false, {0, 2, 0}},   {2.5f, true, {0, 2, 2.5f}}, {12, false, {0, 2, 12}},
                        {12, true, {0, 2, 10}},  {-1, true, {0, 2, 0}},       {-1, false, {0, 2, -1}}};
  for (const Case& c : cases) EXPECT_EQ(path->GetPointByDistance(c.dist, c.clamped), c.point) << c.dist;
  EXPECT_FLOAT_EQ(path->Length(), 10);
  path->MoveHandleToDistance(15);
  EXPECT_EQ(path->ziplineHandle->Position(), Vector3(0, 2, 10)) << "the handle stays on the line";

  // A line whose ends coincide has no direction, and normalizing it could divide by zero. Each
  // distance must give the shared end point instead.
  Path* dot = MakePath({1, 1, 5}, {1, 1, 5});
  for (float dist : {0.0f, 3.0f, -2.0f}) {
    const Vector3 p = dot->GetPointByDistance(dist, false);
    EXPECT_TRUE(Finite(p));
    EXPECT_EQ(p, Vector3(1, 1, 5));
  }
}

TEST(ZiplinePath, LevelDataPlacesThePointsInTheWorldAndStretchesTheCable) {
  MotionScene s;
  engine::GameObject* line = s.Place(MotionPaths::kZipline, 30);
  auto* path = line->GetComponent<Path>();
  path->pathEnd->SetPosition({1, 1.5f, 50});
  path->connectionPoint->SetPosition({0, 4, 29});
  const std::string data = path->GetData();
  engine::GameObject* other = s.Place(MotionPaths::kZipline, 90);
  auto* copy = other->GetComponent<Path>();
  // The data came from a line at z 30 and is loaded into one at z 90. The points must land where
  // the first line has them; read as local positions, the end would be at z 110 and not 50.
  copy->LoadData(data);
  EXPECT_EQ(copy->EndPosition(), Vector3(1, 1.5f, 50));
  EXPECT_EQ(copy->StartPosition(), path->StartPosition());
  EXPECT_EQ(copy->connectionPoint->Position(), Vector3(0, 4, 29));
  // The cable's length is its z scale, so loading has to stretch it again after the points have
  // moved.
  EXPECT_NEAR(copy->zipline->LocalScale().z,
              Vector3::Distance(copy->zipline->Position(), copy->ziplineEnd->Position()), 1e-4f);
  EXPECT_EQ(copy->ziplineHandle->Position(), copy->GetPointByDistance(Path::kHandleRestDistance, true));
}

TEST(PathFollower, TenUnitsAtFourReachTheEndInTwoAndAHalfSecondsAndRunOn) {
  engine::test::HeadlessWorld hw;
  hw.SetFrameTime(0.02f);
  Path* path = MakePath({0, 1, 0}, {0, 1, 10});
  auto* rider = engine::GameObject::Create("Rider")->AddComponent<PathFollower>();
  EXPECT_FALSE(rider->EndOfPathReached()) << "no path, no end";
  rider->AssignPath(path);
  rider->MaxSpeed = 4;
  rider->Speed = 4;
  rider->IsActive = true;
  int steps = 0;
  while (!rider->EndOfPathReached() && steps < 1000) {
    hw.Step();
    ++steps;
  }
  // 10 units at 4 per second take 2.5 seconds, or 125 steps of 0.02. The tolerance allows for one
  // step more or less.
  EXPECT_NEAR(steps * 0.02f, 2.5f, 0.021f);
  // Ten more steps of 4 x 0.02 = 0.08 carry the rider about 0.8 past the end, while the handle has
  // to stop at the end.
  hw.Step(10);
  EXPECT_GT(rider->transform()->Position().z, 10.5f) << "past the end the point carries on along the line";
  EXPECT_EQ(path->ziplineHandle->Position(), Vector3(0, 1, 10));
  // Assigning the path again, even the same one, starts the distance from zero, so a rider can be
  // reused.
  rider->AssignPath(path);
  EXPECT_FLOAT_EQ(rider->TraversedDistance(), 0);
}

// The level's zipline ahead of her: the path trigger, then the state trigger.
struct ZiplineRun : MotionScene {
  Path* path = nullptr;
  PathFollower* follower = nullptr;
  engine::Rigidbody* rb = nullptr;
  explicit ZiplineRun(float z = 8) {
    path = Place(MotionPaths::kZipline, z)->GetComponent<Path>();
    follower = character->GetComponent<PathFollower>();
    rb = body->Rigidbody();
  }
  // Returns false if her walk does not bring her into the zipline state within 200 steps after the
  // first second.
  bool ReachZipline() {
    Run();
    return hw.StepUntil([&] { return States()->GetState() == States::Zipline; }, 200);
  }
};

TEST(Zipline, SheIsTakenToTheStartCarriedAlongAndWalksOnAtTheEnd) {
  ZiplineRun s;
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<SimpleCameraController>();
  // The view is noted before the ride, as the exit must bring the camera back to it.
  const Vector3 gameplayOffset = camera->PositionOffset;
  s.Heels()->AddHeight(2);
  auto* sizing = s.character->GetComponent<CollectorColliderController>();
  ASSERT_TRUE(s.ReachZipline());
  EXPECT_EQ(s.follower->Path(), s.path);
  // Two steps in, she is still being moved to the line's start: the runner is stopped, the body is
  // kinematic and it hits nothing.
  s.hw.Step(2);
  EXPECT_FALSE(s.body->IsActive);
  EXPECT_TRUE(s.rb->IsKinematic());
  EXPECT_FALSE(s.rb->DetectCollisions());
  EXPECT_TRUE(sizing->UsingZiplineColliders());
  // Half a second is enough for that move to end; the follower then takes over and collisions come
  // back for the ride.
  s.hw.StepSeconds(0.5f);
  EXPECT_TRUE(s.follower->IsActive);
  EXPECT_TRUE(s.rb->DetectCollisions());
  EXPECT_LT(Vector3::Distance(s.Position(), s.path->StartPosition()), 1.0f);
  const auto* preset = s.Behaviour<ZiplineBehavior>()->ZiplineConfig.Get();
  ASSERT_NE(preset, nullptr);
  EXPECT_LT(Vector3::Distance(camera->PositionOffset, preset->positionOffset.Value), 1e-3f) << "the zipline view";
  s.input->SetDelta(50);
  s.hw.Step(10);
  EXPECT_GT(s.Animator()->GetFloat(ZiplineBehavior::kFeetOpening), 0.3f) << "the drag opens her feet";
  s.input->SetDelta(0);
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.States()->GetState() == States::Walk; }, 600));
  s.hw.Step(2);
  // The last step usually overshoots the end by a part of its length, so the distance may exceed
  // the line's.
  EXPECT_GE(s.follower->TraversedDistance(), s.path->Length());
  EXPECT_TRUE(s.body->IsActive);
  EXPECT_FALSE(s.rb->IsKinematic());
  EXPECT_FALSE(s.follower->IsActive);
  EXPECT_FALSE(sizing->UsingZiplineColliders());
  s.hw.StepSeconds(0.6f);
  EXPECT_LT(Vector3::Distance(camera->PositionOffset, gameplayOffset), 1e-3f) << "the view she had before the line";
  const float z = s.Position().z;
  s.hw.StepSeconds(1);
  EXPECT_GT(s.Position().z, z + 3) << "walking again";
  EXPECT_NEAR(s.Position().y, 0.5f, 0.05f) << "down on the runway";
  auto* height = s.character->GetComponent<ModelHeightController>();
  EXPECT_NEAR(height->Model->LocalPosition().y, height->TargetHeight(), 1e-3f) << "the model back on her two heels";
}

TEST(Zipline, AZeroLengthLineHandsHerBackToWalkingAtAFinitePoint) {
  ZiplineRun s;
  s.path->pathEnd->SetPosition(s.path->StartPosition());
  // Writing the data out and loading it back makes the path take over the moved end point, as
  // level loading would.
  s.path->LoadData(s.path->GetData());
  ASSERT_FLOAT_EQ(s.path->Length(), 0);
  ASSERT_TRUE(s.ReachZipline());
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.States()->GetState() == States::Walk; }, 100));
  s.hw.Step(20);
  EXPECT_TRUE(Finite(s.Position()));
  EXPECT_TRUE(Finite(s.path->ziplineHandle->Position()));
  EXPECT_TRUE(s.body->IsActive);
}

// Leaving the line before the move to its start ends: the follower stays off and the body is not dragged along.
TEST(Zipline, LeftBeforeTheStartTheFollowerStaysOff) {
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "the level fails" : "another state is set");
    ZiplineRun s;
    ASSERT_TRUE(s.ReachZipline());
    // 0.2 seconds falls within the move to the start, so the follower has not been switched on
    // yet.
    s.hw.StepSeconds(0.2f);
    if (fail)
      s.game->FailLevel();
    else
      s.States()->SetState(States::Walk);
    s.hw.StepSeconds(1);
    EXPECT_FALSE(s.follower->IsActive);
    EXPECT_FLOAT_EQ(s.follower->TraversedDistance(), 0);
    // When the level has failed she does not go back to running, so these two checks apply to the
    // change of state.
    if (!fail) {
      EXPECT_TRUE(s.rb->DetectCollisions()) << "she stands on the runway again";
      EXPECT_TRUE(s.body->IsActive);
    }
  }
}

TEST(Zipline, AFailOnTheLineLeavesTheBodyStopped) {
  for (bool win : {false, true}) {
    SCOPED_TRACE(win ? "won" : "failed");
    ZiplineRun s;
    ASSERT_TRUE(s.ReachZipline());
    // After one second the follower is carrying her, so the level ends during the ride itself.
    // Leaving the line normally starts the runner again, which must not happen here.
    s.hw.StepSeconds(1);
    ASSERT_TRUE(s.follower->IsActive);
    if (win)
      s.CompleteLevel();
    else
      s.game->FailLevel();
    s.hw.Step(5);
    EXPECT_EQ(s.States()->GetState(), win ? States::Win : States::Fail);
    EXPECT_FALSE(s.body->IsActive) << "the ended level keeps the runner stopped";
    if (!win) {
      EXPECT_TRUE(s.rb->IsKinematic()) << "the ragdoll keeps the root kinematic";
    }
  }
}

TEST(Zipline, WithoutAPathSheHangsUntilAnotherStateIsSet) {
  MotionScene s;
  s.Run();
  const Vector3 at = s.Position();
  // The state is set directly and no path trigger was crossed, so the follower has no path. It
  // therefore never reports an end, and nothing but a new state releases her.
  s.Enter(States::Zipline);
  s.hw.StepSeconds(3);
  EXPECT_EQ(s.States()->GetState(), States::Zipline);
  EXPECT_FALSE(s.character->GetComponent<PathFollower>()->EndOfPathReached());
  EXPECT_LT(Vector3::Distance(s.Position(), at), 0.6f) << "only the model's split height lifts her";
  s.Enter(States::Walk);
  s.hw.StepSeconds(1);
  EXPECT_TRUE(s.body->IsActive);
  EXPECT_GT(s.Position().z, at.z + 3);
}

}  // namespace
