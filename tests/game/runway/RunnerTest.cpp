/*
 * Runs the character along the headless runway and checks her speed, steering, steps and falls,
 * then clamps points against corridor bounds on their own. The runner tests spawn her first and
 * start the level when she is to walk, because she stays put until then. Drags go into a movement
 * buffer that is worked off over later frames, so positions are read after extra steps. One frame
 * is 0.02 s, so 50 frames make a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/runner/CharacterBounds.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/gameplay/heels/ModelHeightController.h"
#include "game/gameplay/runner/WalkBehavior.h"
#include "tests/game/runway/RunwayFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using States = CharacterStateController::States;

namespace {

TEST(Runner, WalksForwardAtTheRemoteSpeedOfTheLevel) {
  RunwayScene s;
  // Each pair is a level and a speed. Level 10 lies above 5 and not above 15, so the second pair
  // applies.
  StoreRemote({{RemoteKey::CHARACTER_SPEED, "5,6;15,7;40,8"}});
  s.SetLevel(9);  // level 10: the pair (15, 7)
  s.Spawn();
  s.hw.Step(5);
  EXPECT_NEAR(s.Position().z, 0.175f, 1e-5f) << "inactive until the level starts";
  s.StartLevel();
  s.hw.StepSeconds(1.5f);  // 0 to 7 at 7.5 per second per second takes 0.93 s
  EXPECT_FLOAT_EQ(s.body->ForwardSpeed, 7);
  EXPECT_FLOAT_EQ(s.body->ForwardCacheSpeed, 7);
  // Gravity follows the speed: 7 x 2.5 = 17.5 here, and 6 x 2.5 = 15 in the test below.
  EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -17.5f);
  const float z0 = s.Position().z;
  s.hw.Step(50);
  // 50 frames of 0.02 s at speed 7 make 7 units.
  EXPECT_NEAR(s.Position().z - z0, 7.0f, 0.02f);
  EXPECT_NEAR(s.Position().y, 0.5f, 0.02f) << "she stays on the runway";
  EXPECT_NEAR(s.Position().x, 0.0f, 1e-4f);
  EXPECT_EQ(s.States()->GetState(), States::Walk);
}

TEST(Runner, DefaultSpeedTextWarnsAndRunsAtSix) {
  RunwayScene s;
  s.Spawn();
  s.StartLevel();
  s.hw.StepSeconds(1);
  s.hw.ExpectLog(LogLevel::Warning, "Remote Forward Speed Parsing Failed Using Default");
  EXPECT_FLOAT_EQ(s.body->ForwardSpeed, 6);
  EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -15);
}

TEST(Runner, DragMovesHerSidewaysInsideHerBounds) {
  RunwayScene s;
  s.Spawn();
  s.StartLevel();
  s.hw.StepSeconds(1);
  // 50 reference pixels of drag add 50 x sensitivity 1 x 0.02 = 1 unit of sideways movement.
  s.hw.Drag({540, 900}, {590, 900}, 10);
  s.hw.Step(60);
  EXPECT_NEAR(s.Position().x, 1.0f, 0.01f);
  // A long drag stops at the corridor's edge, 1.6 from the centre, and stays there while the buffer drains.
  float widest = 0;
  s.hw.Drag({540, 900}, {1040, 900}, 10);
  for (int i = 0; i < 60; ++i) {
    s.hw.Step();
    // The peak is kept because an overshoot that came back to 1.6 would not show in the final
    // position.
    widest = std::max(widest, s.Position().x);
  }
  EXPECT_NEAR(widest, 1.6f, 1e-3f);
  EXPECT_NEAR(s.Position().x, 1.6f, 1e-3f);
  s.hw.Drag({1040, 900}, {40, 900}, 10);
  s.hw.Step(200);
  EXPECT_NEAR(s.Position().x, -1.6f, 1e-3f);
}

TEST(Runner, SideDragOnAHalfSizeScreenCountsDouble) {
  RunwayScene s;
  engine::Screen::SetSize(540, 960);
  s.Spawn();
  s.StartLevel();
  s.hw.StepSeconds(1);
  s.hw.Drag({270, 480}, {295, 480}, 5);  // 25 pixels here are 50 reference pixels
  s.hw.Step(60);
  EXPECT_NEAR(s.Position().x, 1.0f, 0.01f);
}

TEST(Runner, AStepOfTwoWithAStackOfThreeLeavesOne) {
  RunwayScene s;
  FailCounter fails;
  s.Place("Level/Step/Step2", 12);
  s.Spawn();
  s.Heels()->AddHeight(3);
  EXPECT_FLOAT_EQ(s.body->MaxStepHeight, 3);
  int climbed = 0;
  s.body->OnStepped.Add([&](int y, float) { climbed += y; });
  s.StartLevel();
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.Position().z > 14; }, 400));
  EXPECT_EQ(climbed, 2);
  EXPECT_EQ(s.Heels()->Height, 1);
  EXPECT_EQ(s.Heels()->LoseCounter, 2);
  EXPECT_FLOAT_EQ(s.body->MaxStepHeight, 1);
  // 2 for the step's top plus the 0.5 at which her position stands above the ground.
  EXPECT_NEAR(s.Position().y, 2.5f, 0.02f);
  EXPECT_EQ(fails.fails, 0);
  EXPECT_TRUE(s.game->IsPlaying);
  // The model may still be settling after the climb, so it gets 30 more frames before its height
  // is read.
  s.hw.Step(30);
  auto* model = s.character->GetComponent<ModelHeightController>();
  EXPECT_NEAR(model->Model->LocalPosition().y, -0.5f + 1, 1e-4f) << "the model stands on the one piece left";
  EXPECT_EQ(s.character->GetComponent<HeelEffectController>()->PieceCount(), 1);
}

TEST(Runner, StepDownCostsNothingAndSheLandsOnTheRunway) {
  RunwayScene s;
  s.Place("Level/Step/Step1", 8);
  s.Spawn();
  s.Heels()->AddHeight(1);
  s.StartLevel();
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.Position().z > 20; }, 600)) << s.Position().y << " " << s.Position().z << " " << s.game->IsPlaying;
  // The single heel went on the climb, so the descent is made with an empty stack and must not
  // fail the level.
  EXPECT_EQ(s.Heels()->Height, 0);
  EXPECT_NEAR(s.Position().y, 0.5f, 0.02f);
  EXPECT_TRUE(s.game->IsPlaying);
}

TEST(Runner, FallingBelowTheFailHeightFailsTheLevelOnce) {
  RunwayScene s;
  FailCounter fails;
  s.Spawn();
  s.StartLevel();
  s.hw.StepSeconds(1);
  s.hw.Drag({540, 900}, {1040, 900}, 10);
  s.body->UseBounds = false;  // as when a jump leaves the corridor: nothing holds her on the runway
  // The runway is 4 wide, so its edge is at x 2 and 2.3 is past it.
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.Position().x > 2.3f; }, 200));
  EXPECT_TRUE(s.game->IsPlaying) << "off the edge but not yet below the fail height";
  ASSERT_TRUE(s.hw.StepUntil([&] { return !s.game->IsPlaying; }, 1000));
  EXPECT_LT(s.Position().y, -100.0f);
  s.hw.Step(30);
  EXPECT_EQ(fails.fails, 1);
  EXPECT_EQ(s.States()->GetState(), States::Fail);
  EXPECT_FALSE(s.body->IsActive);
}

TEST(Runner, AnInactiveBodyKeepsItsBufferAndDrainsItByTheSnapShareOnceStarted) {
  RunwayScene s;
  s.Spawn();
  s.hw.Step(2);
  s.body->MoveUnscaled({1, 0, 0});
  s.hw.Step(10);
  EXPECT_NEAR(s.Position().x, 0.0f, 1e-5f);
  s.body->StartCharacterControl();  // active without the walk state: no forward speed, nothing else adds
  s.hw.Step();
  // One active frame moves 0.2 of the buffered unit and leaves 0.8 for later frames.
  EXPECT_NEAR(s.Position().x, 0.2f, 1e-4f);
  EXPECT_NEAR(s.body->MovementBuffer().x, 0.8f, 1e-5f);
}

TEST(Runner, SpeedChangesRunAtSevenAndAHalfPerSecondSquared) {
  RunwayScene s;
  s.Spawn();
  int started = 0, completed = 0;
  CharacterController::ForwardSpeedUpdateStart.Add([&] { ++started; });
  CharacterController::ForwardSpeedUpdateComplete.Add([&] { ++completed; });
  s.body->ForwardSpeed = 6;
  s.body->SetForwardSpeed(0);
  // 6 / 7.5 = 0.8 s, so the change is still running at 0.7 s and over at 0.82 s.
  s.hw.StepSeconds(0.7f);
  EXPECT_GT(s.body->ForwardSpeed, 0.0f);
  EXPECT_EQ(completed, 0);
  s.hw.StepSeconds(0.12f);
  EXPECT_FLOAT_EQ(s.body->ForwardSpeed, 0);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
}

TEST(Runner, OverlappingSpeedChangesLeaveTheLaterOneWritingLast) {
  RunwayScene s;
  s.Spawn();
  s.body->ForwardSpeed = 6;
  s.body->SetForwardSpeed(0);       // 0.8 s at the standard rate, not stopped by the next one
  s.body->SetForwardSpeed(10, 0.4f);
  s.hw.StepSeconds(0.2f);
  // By now the earlier tween alone would have brought the speed below 6, so a higher value comes
  // from the later one.
  const float mid = s.body->ForwardSpeed;
  EXPECT_GT(mid, 6.0f) << "the later tween writes after the earlier one";
  // At 0.9 s both are over: the later ended at 0.4 s, the earlier at 0.8 s.
  s.hw.StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(s.body->ForwardSpeed, 0) << "the earlier tween, still running, has the last word";
}

// Bounds: the corridor in its own frame.
TEST(CharacterBoundsTable, ClampsAcrossAndUpOnly) {
  const float inf = engine::Mathf::Infinity;
  struct Case {
    CharacterBounds bounds;
    Vector3 in, out;
  };
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
  // A size is a full width and height, so 3 allows 1.5 to either side of the centre and infinity
  // sets no limit. In the third case the centre at x 1 and the width of 1 keep x within 0.5 to
  // 1.5, and the height of 2 keeps y within -1 to 1. The distance along the corridor is left
  // alone.
  const Case cases[] = {
      {{{0, 0, 0}, engine::Quaternion::Identity(), {3, inf}}, {2, 5, 40}, {1.5f, 5, 40}},
      {{{0, 0, 0}, engine::Quaternion::Identity(), {3, inf}}, {-0.4f, 0, 1}, {-0.4f, 0, 1}},
      {{{1, 0, 0}, engine::Quaternion::Identity(), {1, 2}}, {-3, -4, 0}, {0.5f, -1, 0}},
      {{{0, 0, 10}, turned, {2, inf}}, {5, 0, 13}, {5, 0, 11}},  // the width now runs along world z
      {{{0, 0, 0}, engine::Quaternion::Identity(), {inf, inf}}, {1e6f, -1e6f, 3}, {1e6f, -1e6f, 3}},
  };
  for (const Case& c : cases) {
    const Vector3 r = c.bounds.ClampPositionInsideBounds(c.in);
    EXPECT_NEAR(r.x, c.out.x, 1e-4f);
    EXPECT_NEAR(r.y, c.out.y, 1e-4f);
    EXPECT_NEAR(r.z, c.out.z, 1e-4f);
  }
}

}  // namespace
