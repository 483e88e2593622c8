/*
 * Follows the character's states through a level: the state controller's change events, the
 * animator's states and parameters, and the switch to the ragdoll on failure. Tests spawn her,
 * start the level and then either set states directly, as ramps do, or end the level through the
 * scene or the game manager. Animator values are read after stepped frames, since they change as
 * frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/runner/Ragdoll.h"
#include "game/gameplay/runner/WalkBehavior.h"
#include "tests/game/runway/RunwayFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::LogLevel;
using States = CharacterStateController::States;

namespace {

// Each frame's animator state on the base layer, recorded whenever it changes.
struct StateJournal {
  std::vector<std::string> entered;
  engine::Animator* animator;
  explicit StateJournal(engine::Animator* a) : animator(a) {}
  // Call it once per frame, after the step, or a short state can be missed. A name is added only
  // when it differs from the last one: 30 frames of Walk give one entry, and Walk after LongJump
  // gives another.
  void Sample() {
    // Built once from the enum, so an animator state is recorded only if its name equals an enum
    // name.
    static const std::vector<std::string> names = [] {
      std::vector<std::string> n;
      for (States s : engine::EnumValues<States>()) n.push_back(engine::EnumName(s));
      return n;
    }();
    const auto info = animator->GetCurrentStateInfo(0);
    for (const std::string& n : names)
      if (info.IsName(n) && (entered.empty() || entered.back() != n)) entered.push_back(n);
  }
};

TEST(CharacterStates, TriggersFireInTheOrderOfTheLevel) {
  RunwayScene s;
  s.Spawn();
  std::vector<States> changes;
  s.States()->OnStateChanged.Add([&](States st) { changes.push_back(st); });
  StateJournal journal(s.character->GetComponent<engine::Animator>());
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      s.hw.Step();
      journal.Sample();
    }
  };
  run(3);
  // None is the state before the start; the animator already plays Idle, which is why the journal
  // has Idle and the change list does not.
  EXPECT_EQ(s.States()->GetState(), States::None);
  s.StartLevel();
  run(30);
  s.States()->SetState(States::LongJump);  // as a jump ramp sets it
  run(10);
  EXPECT_FALSE(s.body->UseBounds) << "in the air the corridor does not hold her";
  s.States()->SetState(States::LongJump);  // the same state again: no trigger, no event
  s.States()->SetState(States::Walk);
  run(10);
  EXPECT_TRUE(s.body->UseBounds);
  s.CompleteLevel();
  run(60);
  const std::vector<States> expected = {States::Walk, States::LongJump, States::Walk, States::Win};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(journal.entered, (std::vector<std::string>{"Idle", "Walk", "LongJump", "Walk", "Win"}));
  EXPECT_FALSE(s.body->IsActive) << "the body stops with the level";
  EXPECT_LT(s.body->ForwardSpeed, 6.0f) << "the win state slows her down";
}

TEST(CharacterStates, ALandingAfterAJumpPlaysOnTheLandingLayer) {
  RunwayScene s;
  s.Spawn();
  auto* animator = s.character->GetComponent<engine::Animator>();
  s.StartLevel();
  s.hw.Step(5);
  s.States()->SetState(States::ShortJump);
  s.hw.Step(2);
  EXPECT_TRUE(animator->GetBool(WalkBehavior::kFreeFall));
  s.States()->SetState(States::Walk);
  s.hw.Step(2);
  EXPECT_FALSE(animator->GetBool(WalkBehavior::kFreeFall));
  EXPECT_TRUE(animator->GetBool(WalkBehavior::kEndFall));
  s.hw.StepSeconds(0.3f);
  // The landing layer is fully blended in about a third of a second after the landing and back
  // out, with the flag cleared, within one second.
  EXPECT_NEAR(animator->GetLayerWeight(WalkBehavior::kLandingLayer), 1.0f, 1e-4f);
  s.hw.StepSeconds(0.6f);
  EXPECT_NEAR(animator->GetLayerWeight(WalkBehavior::kLandingLayer), 0.0f, 1e-4f);
  EXPECT_FALSE(animator->GetBool(WalkBehavior::kEndFall));
}

TEST(CharacterStates, FailSendsThePositionThenDropsTheRagdollThenSetsFail) {
  RunwayScene s;
  s.Spawn();
  std::vector<States> changes;
  s.States()->OnStateChanged.Add([&](States st) { changes.push_back(st); });
  bool ragdollFirst = false;
  // The animator is read inside the Fail event: being off by then shows that the ragdoll took over
  // before the event was raised.
  s.States()->OnStateChanged.Add([&](States st) {
    if (st == States::Fail) ragdollFirst = !s.character->GetComponent<engine::Animator>()->Enabled();
  });
  auto* arm = s.character->transform()->Find("Model/Spine/ArmL");
  ASSERT_NE(arm, nullptr);
  auto* armBody = arm->GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(armBody->IsKinematic());
  EXPECT_FALSE(armBody->DetectCollisions()) << "limbs take no part while she runs";
  s.StartLevel();
  s.hw.Step(20);
  s.game->FailLevel();
  s.game->FailLevel();  // repeated fails change nothing
  s.hw.Step(5);
  EXPECT_EQ(changes, (std::vector<States>{States::Walk, States::Fail}));
  EXPECT_TRUE(ragdollFirst);
  EXPECT_FALSE(armBody->IsKinematic());
  EXPECT_TRUE(armBody->DetectCollisions());
  EXPECT_TRUE(arm->GetComponent<engine::Joint>()->Enabled());
  EXPECT_TRUE(s.body->Rigidbody()->IsKinematic()) << "the root ends kinematic";
  s.hw.ExpectLog(LogLevel::Info, "LEVEL_FAIL_POS");
}

TEST(CharacterStates, PositionEventsCanBeSwitchedOffRemotely) {
  RunwayScene s;
  // The switch is stored before the failure that would log the position, and its value is the text
  // false, not a JSON boolean.
  RemoteConfig::GetInstance().Init(
      R"({"tag":"t","data":{"keys":["send_position_events"],"values":["false"]}})");
  s.Spawn();
  s.StartLevel();
  s.hw.Step(5);
  s.game->FailLevel();
  s.hw.Step(2);
  EXPECT_EQ(s.States()->GetState(), States::Fail);
  // The fail state is still reached; only the log line goes, so all entries are searched for it.
  for (const auto& line : s.hw.log().Entries()) EXPECT_EQ(line.message.find("LEVEL_FAIL_POS"), std::string::npos);
}

}  // namespace
