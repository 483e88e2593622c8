// The endless run's gate and speed-up on the assembled game scene: the speed along the curve, the wind, the
// extra gravity while walking, one start per gate and the lamp pass.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/EndlessContent.h"
#include "game/content/ParticleContent.h"
#include "game/modes/endless/EndlessSpeedController.h"
#include "tests/game/endless/EndlessFixture.h"

namespace pruxa::test {
namespace {

using States = CharacterStateController::States;

// The helpers lay gates and deliver touches by hand, so a test picks the moment the speed-up
// starts without walking her to a gate in the stream.
class SpeedUpTest : public EndlessTest {
 protected:
  endless::EndlessSpeedController& Speed() { return *EndlessManager::Instance->EndlessSpeedController.Get(); }
  // A gate laid by hand, where the stream would lay one.
  endless::EndlessRunCheckpoint& LayGate(float z) {
    // The gate hangs under the run's map root, so a run must have been set up first. It also goes
    // away with that map.
    const auto* tpl = engine::Resources::Load<engine::Template>(EndlessPaths::kCheckpoint);
    engine::GameObject* gate = engine::Instantiate(*tpl, engine::Vector3(0, 0, z), engine::Quaternion::Identity(),
                                                   Map().MapRoot());
    return *gate->GetComponent<endless::EndlessRunCheckpoint>();
  }
  // A bare collider to hand straight to a gate's trigger method. Nothing has to be moved into
  // contact.
  static engine::Collider& Toucher(const char* name) {
    return *engine::GameObject::Create(name)->AddComponent<engine::BoxCollider>();
  }
  int Winds() const {
    int n = 0;
    // Inactive systems are counted too, and the key may be just a part of the object's name.
    for (auto* ps : engine::FindObjectsOfType<engine::ParticleSystem>(true))
      if (ps->gameObject()->Name().find(ParticleKeys::Wind) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(SpeedUpTest, SpeedRisesAlongTheCurveToNearlyTwiceTheGateSpeedAndKeepsItsLastValue) {
  Boot();
  StartRun();
  PutCharacterAt(5);
  // Set before the speed-up starts, since the speed on entry is the base the curve adds to.
  Character().ForwardSpeed = 6;
  endless::EndlessSpeedController& speed = Speed();
  EXPECT_FLOAT_EQ(speed.DurationToSpeedOffset(), 10);
  EXPECT_FLOAT_EQ(speed.SpeedMultiplier(), 1);
  EndlessManager::Instance->ActivateSpeedUp();
  ASSERT_NE(speed.WindParticle(), nullptr);
  const float windZ = speed.WindParticle()->transform()->Position().z;
  // She stands at 5, so the wind is 6 ahead of her, at 11.
  EXPECT_NEAR(windZ, 6 + 5, 1e-4) << "the wind starts ahead of where she is";

  float last = 6, previousCurve = 0;
  int frames = 0;
  // The limit of 1200 frames is twice the expected length, so a speed-up that never ended would
  // fail the frame count below and not hang the test.
  while (speed.IsActive() && frames < 60 * 20) {
    // Read before the step. When a step ends the speed-up, `last` still holds the speed of the
    // frame before, which is what the check after the loop needs.
    last = Character().ForwardSpeed;
    hw.Step();
    ++frames;
    if (!speed.IsActive()) break;
    EXPECT_GE(speed.CurvePoint(), previousCurve);
    previousCurve = speed.CurvePoint();
    // The curve adds its share of the entry speed: at a point of 0.5 the speed is 6 + 3 = 9, and
    // the wind emits 50 a second.
    EXPECT_NEAR(Character().ForwardSpeed, 6 + speed.CurvePoint() * 6, 1e-4);
    auto* wind = speed.WindParticle()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(wind, nullptr);
    EXPECT_NEAR(wind->Emission().rateOverTime.constantMax, 100 * speed.CurvePoint(), 1e-3);
  }
  EXPECT_NEAR(frames, 600, 2) << "ten seconds of frames";
  EXPECT_FLOAT_EQ(Character().ForwardSpeed, last) << "the frame past the end changes nothing";
  // The last active frame falls just short of the curve's end, so the speed comes close to double
  // but need not reach 12. More than 11.9 means a curve point above 0.983.
  EXPECT_GT(last, 11.9f);
  EXPECT_LE(last, 12.0f);
  hw.StepSeconds(5);
  EXPECT_FLOAT_EQ(Character().ForwardSpeed, last);
  EXPECT_TRUE(speed.IsGravityIncreaseAvailable()) << "the extra gravity stays after the speed-up";
}

TEST_F(SpeedUpTest, ExtraGravityOnlyWhileWalkingUntilTheRunEnds) {
  Boot();
  StartRun();
  EndlessManager::Instance->ActivateSpeedUp();
  endless::EndlessSpeedController& speed = Speed();
  CharacterStateController& states = *Character().GetComponent<CharacterStateController>();
  // Each state without the pull is followed by a Walk, so both the switching off and the return
  // are seen. The last row leaves the pull on.
  const std::pair<States, bool> rows[] = {{States::ShortJump, false}, {States::Walk, true},  {States::Slide, false},
                                          {States::Zipline, false},   {States::Walk, true},  {States::LongJump, false},
                                          {States::Walk, true}};
  for (auto [state, pulled] : rows) {
    // Raises only the event, with no real jump or slide, so the controller's answer to each state
    // is seen alone.
    states.OnStateChanged.Raise(state);
    EXPECT_EQ(speed.IsGravityIncreaseAvailable(), pulled) << engine::EnumName(state);
  }
  hw.StepSeconds(3);
  EndlessManager::Instance->FinishGameMode();
  EXPECT_FALSE(speed.IsGravityIncreaseAvailable());
  EXPECT_FALSE(speed.IsActive());
  // The wind is looked for a frame later, once its removal has gone through.
  hw.Step();
  EXPECT_EQ(speed.WindParticle(), nullptr) << "the run's end takes the wind away";
}

TEST_F(SpeedUpTest, OnlyTheFirstEntryOfAGateStartsTheSpeedUp) {
  Boot();
  StartRun();
  endless::EndlessRunCheckpoint& gate = LayGate(20);  // on a slot's start, over the runway and its objects
  hw.Step(3);
  EXPECT_FALSE(gate.IsOpen()) << "the runway under it does not open it";
  gate.OnTriggerEnter(Toucher("Pet"));
  EXPECT_TRUE(gate.IsOpen());
  EXPECT_TRUE(Speed().IsActive());
  // Time for the curve to rise well above zero, so that a restart would show as a drop.
  hw.StepSeconds(2);
  const float reached = Speed().CurvePoint();
  ASSERT_GT(reached, 0);
  // A different collider at the same gate, as when a second part of her passes through.
  gate.OnTriggerEnter(Toucher("Body"));
  hw.Step();
  EXPECT_GE(Speed().CurvePoint(), reached) << "not restarted from zero";
  // A second start would have added another wind.
  EXPECT_EQ(Winds(), 1);
}

TEST_F(SpeedUpTest, TheLampPassStopsAtTheFirstHolderLeaningBack) {
  struct Case {
    float leftZ, rightZ;          // the holders' starting tilt, degrees
    bool leftLit, rightLit;
    float leftEnd, rightEnd;      // their tilt after the swing
  };
  // The pass goes left to right. Each holder it reaches is lit and swings, an upright one to -10
  // and one leaning back to 10. In the second row it ends at the left holder, so the right one
  // stays dark and upright.
  const Case cases[] = {
      {0, 0, true, true, -10, -10},
      {-20, 0, true, false, 10, 0},  // the first leans back: it swings back and the pass ends there
      {0, -20, true, true, -10, 10},
  };
  Boot();
  StartRun();
  float z = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.leftZ << "/" << c.rightZ);
    // The gates stand at 40, 50 and 60. Each case gets a fresh one because a gate opens only once.
    endless::EndlessRunCheckpoint& gate = LayGate(z += 10);
    engine::Transform* left = gate.transform()->Find("HolderL");
    engine::Transform* right = gate.transform()->Find("HolderR");
    ASSERT_TRUE(left && right);
    left->SetLocalEulerAngles({0, 0, c.leftZ});
    right->SetLocalEulerAngles({0, 0, c.rightZ});
    gate.OnTriggerEnter(Toucher("Body"));
    // The swing takes time, so the tilts are read after it has settled.
    hw.StepSeconds(0.6f);
    auto lit = [](engine::Transform* holder) { return holder->GetChild(0)->GetChild(0)->gameObject()->ActiveSelf(); };
    auto tilt = [](engine::Transform* holder) {
      // Angles may be read back as 0 to 360, so 350 is turned into -10 before it is compared.
      const float e = holder->EulerAngles().z;
      return e > 180 ? e - 360 : e;
    };
    EXPECT_EQ(lit(left), c.leftLit);
    EXPECT_EQ(lit(right), c.rightLit);
    EXPECT_NEAR(tilt(left), c.leftEnd, 0.05f);
    EXPECT_NEAR(tilt(right), c.rightZ == 0 && !c.rightLit ? 0 : c.rightEnd, 0.05f);
    for (const auto& panel : gate._heartPanelList) EXPECT_NEAR(panel->LocalEulerAngles().y, 0, 0.05f) << "laid flat";
  }
}

}  // namespace
}  // namespace pruxa::test
