/*
 * Checks the states in which she can tip over: balancing, ice and the roller, with the shared
 * formulas for counter drag and speed gain. Tables cover the pure formulas and the switches set on
 * entry. The other tests start a level, enter a state and step the physics while the scripted drag
 * or a forced rotation acts on her. The roll rate links the steps: each update adds a pull of 0.1
 * to it, and a drag adds its own share. Leaving a state is followed by enough steps for her to
 * turn upright again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/gameplay/motion/BalanceBehavior.h"
#include "game/gameplay/motion/IceWalkBehavior.h"
#include "game/gameplay/motion/MotionTerms.h"
#include "game/gameplay/motion/RollerBehavior.h"
#include "tests/game/motion/MotionFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Quaternion;
using engine::Vector3;
using States = CharacterStateController::States;

namespace {

// Turning about the vertical axis leaves this at 0, so it measures roll and pitch but not her
// heading.
float UpAngle(const MotionScene& s) { return Vector3::Angle(s.character->transform()->Up(), Vector3::Up()); }

// What each state sets on the body and the steering when it is entered.
TEST(MotionStates, EntrySwitchesOfTheBodyAndTheSteering) {
  struct Case {
    States state;
    bool useBounds, stepEnabled;
    float snapSpeed, sensitivity;  // negative: left as walking set it
  };
  const Case cases[] = {
      {States::Balance, true, false, -1, 0.5f},
      {States::IceWalk, true, true, -1, -1},
      {States::Roller, false, false, -1, -1},
      {States::Slide, false, false, 0.1f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.state));
    MotionScene s;
    s.Run();
    // Walking's own values are read before the switch, since a negative table entry is compared
    // with them.
    const float walkSnap = s.body->SnapSpeed;
    const float walkSensitivity = s.input->Sensitivity();
    s.Enter(c.state);
    EXPECT_EQ(s.body->UseBounds, c.useBounds);
    EXPECT_EQ(s.body->StepEnabled, c.stepEnabled);
    EXPECT_FLOAT_EQ(s.body->SnapSpeed, c.snapSpeed < 0 ? walkSnap : c.snapSpeed);
    EXPECT_FLOAT_EQ(s.input->Sensitivity(), c.sensitivity < 0 ? walkSensitivity : c.sensitivity);
    s.Enter(States::Walk);
    EXPECT_TRUE(s.body->UseBounds);
    EXPECT_TRUE(s.body->StepEnabled);
  }
}

TEST(MotionTerms, CounterDragCountsByTheNonlinearityAndSpeedUpFadesOut) {
  // A drag contributes -(deltaX x sensitivity), so 10 at 0.5 gives -5. When that opposes the sign
  // of the roll rate it is multiplied by the nonlinearity: at a rate of 5 it becomes -50, at -5 it
  // stays -5.
  struct Drag {
    float angularVelocity, deltaX, sensitivity, nonlinearity, expected;
  };
  const Drag drags[] = {
      {5, 10, 0.5f, 10, -50},   // against a positive roll: ten times
      {-5, 10, 0.5f, 10, -5},   // with a negative roll: as it is
      {-5, -10, 0.5f, 10, 50},  // against a negative roll
      {0, 10, 0.5f, 10, -5},    // no roll yet: as it is
      {5, 0, 0.5f, 10, 0},
  };
  for (const Drag& d : drags)
    EXPECT_FLOAT_EQ(MotionTerms::NonLinearInputVelocity(d.angularVelocity, d.deltaX, d.sensitivity, d.nonlinearity),
                    d.expected);

  engine::test::HeadlessWorld hw;
  const float dt = engine::Time::FixedDeltaTime();
  struct Speed {
    float start, acceleration, max;
    int power;
    float expected;
  };
  // The gain per step is acceleration x (1 - (speed / max)^power) x dt. At 16 of 32 the ratio is
  // 0.5, which leaves 1 - 0.0625 for power 4 and 1 - 0.25 for power 2. At 40 the bracket would
  // turn negative and slow her down, so the speed has to be left alone there.
  const Speed speeds[] = {
      {0, 1, 32, 4, 1 * dt},
      {16, 1, 32, 4, 16 + (1 - 0.0625f) * dt},
      {16, 1, 32, 2, 16 + (1 - 0.25f) * dt},
      {32, 1, 32, 4, 32},
      {40, 1, 32, 4, 40},  // above the top speed nothing is added
  };
  auto* body = engine::GameObject::Create("Body")->AddComponent<CharacterController>();
  for (const Speed& sp : speeds) {
    body->ForwardSpeed = sp.start;
    MotionTerms::IncreaseSpeed(*body, sp.acceleration, sp.max, sp.power);
    EXPECT_FLOAT_EQ(body->ForwardSpeed, sp.expected);
  }
}

TEST(Balance, AZeroStartStillTipsFromTheFirstUpdateAndFailsTheLevelOnce) {
  MotionScene s;
  FailCounter fails;
  s.Run();
  auto* beam = s.Behaviour<BalanceBehavior>();
  // Without a starting rate, the 0.1 read after entry can only be the pull of the first update.
  beam->MaxStartVelocity = 0;
  s.Enter(States::Balance);
  EXPECT_FLOAT_EQ(beam->AngularVelocity(), 0.1f) << "the sign of a zero angle counts as positive";
  ASSERT_TRUE(s.hw.StepUntil([&] { return UpAngle(s) > beam->FailAngle; }, 2000)) << "nothing holds her up";
  s.hw.Step(10);
  EXPECT_EQ(fails.fails, 1) << "fail checks repeat; the level fails once";
}

TEST(Balance, DraggingAgainstTheRollHoldsHerAndTheExitStandsHerUpAgain) {
  MotionScene s;
  FailCounter fails;
  s.Run();
  auto* beam = s.Behaviour<BalanceBehavior>();
  beam->InputSensitivity = 2;  // the first beam's own sensitivity
  s.Enter(States::Balance);
  EXPECT_FLOAT_EQ(s.input->Sensitivity(), 2);
  // A player pushing against the tilt: drag towards the side that reduces the rate.
  for (int i = 0; i < 300; ++i) {
    // A positive drag lowers the rate, so giving the drag the rate's own sign pushes against the
    // roll.
    s.input->SetDelta(beam->AngularVelocity() > 0 ? 1.0f : -1.0f);
    s.hw.Step();
  }
  EXPECT_EQ(fails.fails, 0);
  EXPECT_LT(UpAngle(s), beam->FailAngle);
  s.input->SetDelta(0);
  s.Enter(States::Walk);
  s.hw.Step(120);
  EXPECT_LT(UpAngle(s), 0.5f) << "back to her rotation at the beam's start";
  EXPECT_NEAR(s.Animator()->GetLayerWeight(BalanceBehavior::kArmsLayer), 0, 1e-4f);
  // The second beam takes the fixed tuning.
  s.Enter(States::Balance);
  // The 2 set above was not reset by the test, so reading 0.5 shows that the second entry replaced
  // it.
  EXPECT_FLOAT_EQ(s.input->Sensitivity(), 0.5f);
}

TEST(Balance, ADragAgainstTheRollCountsTenTimesADragWithIt) {
  auto rateChange = [](float drag) {
    MotionScene s;
    s.Run();
    auto* beam = s.Behaviour<BalanceBehavior>();
    beam->MaxStartVelocity = 0;
    // The first beam is entered and left just to use it up, because only later beams have the
    // fixed tuning this test calculates with.
    s.Enter(States::Balance);
    s.Enter(States::Walk);
    s.Enter(States::Balance);  // a second beam: sensitivity 0.5 and nonlinearity 10
    s.hw.Step(5);
    const float before = beam->AngularVelocity();
    s.input->SetDelta(drag);
    s.hw.Step();
    // One step adds the pull of 0.1 plus the drag's share, so taking off the pull leaves the drag
    // alone. The rate is positive by now: a drag of 2 gives -(2 x 0.5) = -1, which opposes it and
    // becomes -10, while -2 gives plain +1.
    return beam->AngularVelocity() - before - 0.1f;  // less the pull of the tilt
  };
  EXPECT_NEAR(rateChange(-2), 1.0f, 1e-4f) << "with the roll: -(-2 x 0.5)";
  EXPECT_NEAR(rateChange(2), -10.0f, 1e-4f) << "against it: ten times";
}

TEST(Ice, DriftForDragTable) {
  struct Case {
    float deltaX, multiplier, drift;
  };
  // The drift is deltaX x multiplier / 7: 35 x 0.2 = 7 gives a full drift of 1, and 20 x 0.2 = 4
  // gives about 0.571.
  const Case cases[] = {
      {35, 0.2f, 1}, {20, 0.2f, 20 * 0.2f / 7}, {-35, 0.2f, -1}, {7, 1, 1},
      {20, 0, 0},        // a zero multiplier stops ice steering, finite
      {35, -0.2f, -1},   // a negative one inverts it
  };
  for (const Case& c : cases) {
    const float drift = IceWalkBehavior::DriftForDrag(c.deltaX, c.multiplier);
    EXPECT_TRUE(std::isfinite(drift));
    EXPECT_NEAR(drift, c.drift, 1e-5f) << c.deltaX << " px at " << c.multiplier;
  }
}

TEST(Ice, DriftsUntilAFirmDragRedirectsItAndASmallDragKeepsIt) {
  MotionScene s;
  s.Run();
  auto* ice = s.Behaviour<IceWalkBehavior>();
  ice->IsRotate = false;
  int speedUps = 0;
  auto sub = IceWalkBehavior::OnSpeedIncrease.Add([&] { ++speedUps; });
  s.Enter(States::IceWalk);
  EXPECT_EQ(speedUps, 1);
  EXPECT_FLOAT_EQ(ice->RemoteIceMultiplier(), 0.2f);
  // The first drift has full strength but may go to either side, so the checks below compare signs
  // and not a fixed direction.
  const float start = ice->SlidingVelocity();
  EXPECT_EQ(std::fabs(start), 1.0f);
  const Vector3 before = s.body->MovementBuffer();
  s.hw.Step();
  // The buffer keeps (1 - SnapSpeed) of its old value on each step. Taking that part off leaves
  // what this step added, and its sign must match the drift.
  EXPECT_EQ(std::signbit(s.body->MovementBuffer().x - before.x * (1 - s.body->SnapSpeed)), std::signbit(start));
  s.input->SetDelta(20);
  s.hw.Step();
  EXPECT_NEAR(ice->SlidingVelocity(), 20 * 0.2f / 7, 1e-5f);
  // Half a pixel would give a drift of about 0.014 if it counted; the 0.571 from the earlier drag
  // must remain.
  s.input->SetDelta(0.5f);
  s.hw.Step();
  EXPECT_NEAR(ice->SlidingVelocity(), 20 * 0.2f / 7, 1e-5f) << "a drag under a pixel keeps the drift";
  EXPECT_GT(s.body->ForwardSpeed, 6.0f) << "the ice speeds her up";
  // The event is static and the handler refers to a local counter, so it must be removed before
  // the test returns.
  IceWalkBehavior::OnSpeedIncrease.Remove(sub);
}

TEST(Ice, WithoutTheTiltSheStaysUprightAndNeverFails) {
  MotionScene s;
  FailCounter fails;
  s.Run();
  auto* ice = s.Behaviour<IceWalkBehavior>();
  ice->IsRotate = false;
  // With a limit of 0 any lean would fail her, and she enters with a roll of 20 degrees. No fail
  // therefore means the check is off together with the tilt.
  ice->FailAngle = 0;
  s.character->GetComponent<engine::Rigidbody>()->SetRotation(Quaternion::Euler(0, 0, 20));
  s.Enter(States::IceWalk);
  s.hw.Step(200);
  EXPECT_EQ(fails.fails, 0);
  EXPECT_LT(UpAngle(s), 0.5f);
  EXPECT_LT(Vector3::Angle(s.character->transform()->Forward(), Vector3::Forward()), 0.5f);
}

TEST(Ice, TheTiltPushesOneWayAndCarriesIntoTheNextSection) {
  MotionScene s;
  FailCounter fails;
  s.Run();
  auto* ice = s.Behaviour<IceWalkBehavior>();
  int failEvents = 0, exits = 0;
  auto f = IceWalkBehavior::OnFail.Add([&] { ++failEvents; });
  auto e = IceWalkBehavior::OnExit.Add([&] { ++exits; });
  s.Enter(States::IceWalk);
  s.hw.Step(50);
  const float rate = ice->AngularVelocity();
  // The update made while entering counts too: 1 + 50 updates of 0.1 give 5.1.
  EXPECT_NEAR(rate, 0.1f * 51, 1e-3f) << "every update adds the pull, whichever side she leans";
  s.Enter(States::Walk);
  EXPECT_EQ(exits, 1);
  s.hw.Step(100);
  EXPECT_LT(UpAngle(s), 0.5f) << "the exit stands her upright";
  s.Enter(States::IceWalk);
  // The rate is not reset on leaving, so the first update of the second section takes 5.1 to 5.2.
  EXPECT_NEAR(ice->AngularVelocity(), rate + 0.1f, 1e-3f) << "the second section starts with the rate left";
  ASSERT_TRUE(s.hw.StepUntil([&] { return fails.fails > 0; }, 3000));
  s.hw.Step(5);
  EXPECT_EQ(fails.fails, 1);
  // The behaviour may raise its fail event on several updates, so just a minimum is checked here,
  // while the level itself must fail exactly once.
  EXPECT_GE(failEvents, 1);
  IceWalkBehavior::OnFail.Remove(f);
  IceWalkBehavior::OnExit.Remove(e);
}

TEST(Roller, AYawNeverFailsOnlyALeanPastTheLimitDoes) {
  struct Case {
    const char* what;
    float steer;
    Vector3 lean;
    bool fails;
  };
  // The limit lies between 20 and 30 degrees and applies to pitch as well as roll. The hard turns
  // keep the rotation that steering produced, as no lean is forced on them.
  const Case cases[] = {
      {"hard turns", 30, {}, false},
      {"lean of 20 degrees", 0, {0, 0, 20}, false},
      {"lean of 30 degrees", 0, {0, 0, 30}, true},
      {"forward pitch of 30 degrees", 0, {30, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MotionScene s;
    FailCounter fails;
    s.Run();
    s.Enter(States::Roller);
    const Quaternion entry = s.body->Rotation();
    s.input->SetDelta(c.steer);
    s.hw.Step(5);
    s.input->SetDelta(0);
    if (c.lean != Vector3::Zero()) s.body->Rigidbody()->SetRotation(Quaternion::Euler(c.lean));
    s.hw.Step(2);
    EXPECT_EQ(fails.fails, c.fails ? 1 : 0);
    // The way out is checked just for the cases where the level is still being played.
    if (c.fails) continue;
    EXPECT_GT(s.body->ForwardSpeed, 6.0f);
    s.Enter(States::Walk);
    s.hw.Step(150);
    EXPECT_LT(Quaternion::Angle(s.body->Rotation(), entry), 0.5f) << "the exit turns her back to her entry rotation";
  }
}

}  // namespace
