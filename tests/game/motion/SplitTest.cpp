/*
 * Covers the split pose shared by the rails and the roller, the rig weights behind it, the
 * movement on the rails and the leg bounce on a rail hit. Most tests start a level, switch the
 * state directly without placing a section, and compare the body, colliders and model with values
 * read while she was walking. The rig test needs no character and sets its constraints by hand.
 * The bounce test raises the collision event itself, after one physics step has recorded the speed
 * that scales the bounce.
 */
#include <gtest/gtest.h>

#include "engine/anim/RigConstraints.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/gameplay/pickups/CollectorColliderController.h"
#include "game/gameplay/heels/ModelHeightController.h"
#include "game/gameplay/effects/PipeSparkController.h"
#include "game/gameplay/motion/SplitController.h"
#include "game/gameplay/motion/SplitPolishController.h"
#include "tests/game/motion/MotionFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Quaternion;
using engine::Vector3;
using States = CharacterStateController::States;

namespace {

// The split pose as the rails and the roller both put it on and take it off.
TEST(SplitPose, ThreeHeelsMakeTheBoxEightWideAndLeavingRestoresEverything) {
  for (States state : {States::Slide, States::Roller}) {
    SCOPED_TRACE(engine::EnumName(state));
    MotionScene s;
    s.Heels()->AddHeight(3);
    s.Run();
    auto* split = s.character->GetComponent<SplitController>();
    auto* collector = s.character->GetComponent<CollectorColliderController>()->defaultCollectorCollider.Get();
    auto* model = s.character->GetComponent<ModelHeightController>()->Model.Get();
    // Both sizes are read while walking, because leaving the split must bring back exactly these
    // values.
    const Vector3 box = s.BodyBox()->Size();
    const Vector3 collectorBox = collector->Size();
    s.hw.StepSeconds(0.5f);
    const float modelWorldY = model->Position().y;
    s.Enter(state);
    EXPECT_FLOAT_EQ(s.BodyBox()->Size().x, 8);
    EXPECT_FLOAT_EQ(s.BodyBox()->Size().y, box.y);
    EXPECT_FLOAT_EQ(collector->Size().x, 8) << "the pickup box opens with her legs";
    EXPECT_FLOAT_EQ(model->LocalPosition().y, ModelHeightController::kSplitHeight);
    EXPECT_NEAR(model->Position().y, modelWorldY, 0.15f) << "the body rises under the lowered model";
    // The rig weight is given 0.4 seconds to arrive at full split, and the same time on the way
    // back to 0.
    s.hw.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(split->rig.GetSplitWeight(), 1);
    s.Enter(States::Walk);
    EXPECT_EQ(s.BodyBox()->Size(), box);
    EXPECT_EQ(collector->Size(), collectorBox);
    s.hw.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(split->rig.GetSplitWeight(), 0);
    EXPECT_NEAR(model->LocalPosition().y, s.character->GetComponent<ModelHeightController>()->TargetHeight(), 1e-4f);
  }
}

TEST(SplitPose, RigWeightsMoveBetweenWalkingAndSplitConstraints) {
  engine::test::HeadlessWorld hw;
  auto* go = engine::GameObject::Create("Rig");
  RigWeightFixer rig;
  rig.splitRig = go->AddComponent<engine::Rig>();
  rig.spineConstraint = go->AddComponent<engine::OverrideTransform>();
  rig.ikConstraints = {go->AddComponent<engine::TwoBoneIKConstraint>()};
  rig.splitConstraints = {go->AddComponent<engine::TwoBoneIKConstraint>(), go->AddComponent<engine::TwoBoneIKConstraint>()};
  // 0.7 is neither the split weight 0.25 nor its complement 0.75, so any write to the walking
  // position weight would be noticed below.
  rig.ikConstraints[0]->SetTargetPositionWeight(0.7f);
  rig.SetSpinePosition({0, 0.01f, 0});
  // A split weight of 0.25 goes to the rig, the spine and the split legs, while the walking legs
  // get the rest: 1 - 0.25 = 0.75.
  rig.SetSplitWeight(0.25f);
  EXPECT_FLOAT_EQ(rig.splitRig->Weight(), 0.25f);
  EXPECT_FLOAT_EQ(rig.spineConstraint->Weight(), 0.25f);
  EXPECT_FLOAT_EQ(rig.spineConstraint->PositionWeight(), 0.25f);
  EXPECT_EQ(rig.spineConstraint->Position(), Vector3(0, 0.01f, 0));
  for (const auto& c : rig.splitConstraints) {
    EXPECT_FLOAT_EQ(c->Weight(), 0.25f);
    EXPECT_FLOAT_EQ(c->TargetPositionWeight(), 0.25f);
    EXPECT_FLOAT_EQ(c->TargetRotationWeight(), 0.25f);
  }
  EXPECT_FLOAT_EQ(rig.ikConstraints[0]->Weight(), 0.75f);
  EXPECT_FLOAT_EQ(rig.ikConstraints[0]->TargetRotationWeight(), 0.75f);
  EXPECT_FLOAT_EQ(rig.ikConstraints[0]->TargetPositionWeight(), 0.7f) << "walking keeps its position weight";
  EXPECT_FLOAT_EQ(rig.GetSplitWeight(), 0.25f);
  EXPECT_FLOAT_EQ(RigWeightFixer{}.GetSplitWeight(), 0) << "no split constraint reads as no split";
}

TEST(SplitRails, SpeedsUpSteersSidewaysAndFailsWhenSheTipsOver) {
  MotionScene s;
  FailCounter fails;
  s.Run();
  s.Enter(States::Slide);
  const float x = s.Position().x;
  s.input->SetDelta(20);
  s.hw.Step(20);
  s.input->SetDelta(0);
  EXPECT_GT(s.Position().x, x + 0.5f) << "steered along her right axis";
  EXPECT_GT(s.body->ForwardSpeed, 6.0f);
  EXPECT_LT(s.body->ForwardSpeed, 16.0f);
  // Twenty more steps without a drag show that steering alone did not tip her over.
  s.hw.Step(20);
  EXPECT_EQ(fails.fails, 0);
  // A roll of 11 degrees is just past the limit of 10. Three steps let the check run again while
  // she is still tipped, and the count must stay at one.
  s.body->Rigidbody()->SetRotation(Quaternion::Euler(0, 0, 11));
  s.hw.Step(3);
  EXPECT_EQ(fails.fails, 1) << "past 10 degrees the level fails, once";
}

TEST(SplitRails, TheExitTurnsHerBackToTheRunwaysFacing) {
  MotionScene s;
  s.Run();
  s.Enter(States::Slide);
  // This is a pure turn about the vertical axis, so it leaves her upright and does not count as
  // tipping over.
  s.body->Rigidbody()->SetRotation(Quaternion::Euler(0, 25, 0));
  s.hw.Step(2);
  s.Enter(States::Walk);
  s.hw.Step(150);
  EXPECT_LT(Quaternion::Angle(s.body->Rotation(), Quaternion::Identity()), 0.5f);
}

TEST(SplitRails, ARailHitBouncesTheLegsOnceWhilePlayingAndAnUpwardHitIsInstant) {
  MotionScene s;
  auto* polish = s.character->GetComponent<SplitPolishController>();
  auto* right = polish->RightLegTargetTransform.Get();
  const float restY = right->LocalPosition().y;
  const float restZ = polish->ModelToMove->LocalPosition().z;
  s.body->Rigidbody()->SetVelocity({0, -9, 0});
  s.hw.Step();  // the physics step records the fall
  ASSERT_NEAR(polish->VelocityBeforePhysicsUpdate(), -9, 1.0f);
  // The bounce scales with the recorded fall speed over -9. The physics step may change the speed
  // a little, so the factor is taken from the record: -9.2 gives about 1.022, and the leg then
  // ends 1.022 x 0.5350522 = 0.547 above its rest.
  const float v = polish->VelocityBeforePhysicsUpdate() / -9.0f;
  PipeSparkController::OnCollisionSplit.Raise();
  EXPECT_TRUE(polish->IsBouncing());
  PipeSparkController::OnCollisionSplit.Raise();  // ignored: the first bounce still plays
  s.hw.StepSeconds(0.6f);
  EXPECT_NEAR(right->LocalPosition().y, restY + v * 0.5350522f, 1e-3f) << "one bounce, not two";
  EXPECT_NEAR(polish->ModelToMove->LocalPosition().z, restZ - 0.00825f * v, 1e-4f);
  EXPECT_FALSE(polish->IsBouncing());

  // Moving up at the hit: a negative duration, which the tweens play at once.
  s.body->Rigidbody()->SetVelocity({0, 9, 0});
  s.hw.Step();
  // The first bounce left the leg raised, so the second is measured from where the leg stands now
  // and not from its rest height.
  const float y = right->LocalPosition().y;
  // A recorded speed of 9 gives -1, so the leg is expected about 0.535 below its current height
  // after a single step.
  const float up = polish->VelocityBeforePhysicsUpdate() / -9.0f;
  ASSERT_LT(up, 0);
  PipeSparkController::OnCollisionSplit.Raise();
  s.hw.Step();
  EXPECT_NEAR(right->LocalPosition().y, y + up * 0.5350522f, 1e-3f);
}

}  // namespace
