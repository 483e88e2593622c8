/*
 * Drives the runway character through motion sections and checks the state switches their triggers
 * cause. The first test walks her through each section in a full run and records the state changes
 * in order. The second calls one trigger's enter and leave handlers by hand, so that its disabled
 * flag can be followed through a refused, an accepted and a repeated contact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/gameplay/motion/IceWalkBehavior.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/obstacles/StateTrigger.h"
#include "tests/game/motion/MotionFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using States = CharacterStateController::States;

namespace {

// Each section placed on the runway switches her into its state at its start and back to walking at its end.
TEST(MotionSections, WalkingThroughASectionEntersItsStateAndLeavesIt) {
  struct Case {
    const char* path;
    States state;
  };
  const Case cases[] = {{MotionPaths::kBeam, States::Balance},
                        {MotionPaths::kIce, States::IceWalk},
                        {MotionPaths::kRoller, States::Roller},
                        {MotionPaths::kSplitRails, States::Slide},
                        {MotionPaths::kZipline, States::Zipline}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    MotionScene s;
    FailCounter fails;
    // With its tilt off, the ice cannot tip her over and end the level before the section's end.
    if (auto* ice = s.Behaviour<IceWalkBehavior>()) ice->IsRotate = false;
    engine::GameObject* section = s.Place(c.path, 10);
    int drawn = 0;
    for (auto* r : section->GetComponentsInChildren<engine::MeshRenderer>())
      if (r->SharedMaterial()) ++drawn;
    EXPECT_GE(drawn, 2) << "the section carries its look";
    std::vector<States> changes;
    // Subscribed before the level starts, so the list also holds the first switch to walking,
    // ahead of the section's own state.
    s.States()->OnStateChanged.Add([&](States st) { changes.push_back(st); });
    s.Run();
    // The section starts at z 10, so this waits until she is two units past its end and the exit
    // has had room to act.
    ASSERT_TRUE(s.hw.StepUntil([&] { return s.Position().z > 10 + MotionPaths::kSectionLength + 2; }, 800));
    EXPECT_EQ(changes, (std::vector<States>{States::Walk, c.state, States::Walk}));
    EXPECT_EQ(fails.fails, 0);
  }
}

TEST(MotionSections, AStateTriggerWaitsForTheLevelAndRearmsWhenLeftOrReused) {
  MotionScene s;
  engine::GameObject* beam = s.Place(MotionPaths::kBeam, 3);
  auto* enter = beam->transform()->Find("EnterTrigger")->GetComponent<StateTrigger>();
  auto* sensor = s.character->GetComponentInChildren<Interactor>();
  enter->OnInteracted(*sensor);  // before the first tap
  EXPECT_EQ(s.States()->GetState(), States::None);
  EXPECT_FALSE(enter->Disabled);
  s.StartLevel();
  s.hw.Step();
  enter->OnInteracted(*sensor);
  EXPECT_EQ(s.States()->GetState(), States::Balance);
  EXPECT_TRUE(enter->Disabled);
  // Walking is set without leaving the trigger, so a second switch to balancing would show up in
  // the next check.
  s.States()->SetState(States::Walk);
  enter->OnInteracted(*sensor);  // still inside: no second switch
  EXPECT_EQ(s.States()->GetState(), States::Walk);
  enter->OnInteractionEnd(*sensor);
  enter->OnInteracted(*sensor);
  EXPECT_EQ(s.States()->GetState(), States::Balance) << "re-entered after leaving";
  // A pooled copy handed out again starts armed.
  beam->SetActive(false);
  // Switching the object off and on stands in for a trip through the pool; the flag was still set
  // from the last contact.
  beam->SetActive(true);
  EXPECT_FALSE(enter->Disabled);
}

}  // namespace
