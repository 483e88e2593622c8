/*
 * Checks the obstacles and zones that act on the character: what they cost in heels, when they
 * fail the level, and how they push, turn or confine her. Some tests place an object ahead and
 * step until she walks into it, which covers the real trigger path. Others call the handler
 * directly with her sensor to control the timing and to repeat an entry. Results are read from her
 * heel stack, her position, the fail count or the bounds on her body. Since the bounds change over
 * time, their tests look both part of the way and after the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/obstacles/BarrierBreaker.h"
#include "game/gameplay/obstacles/BoundTweens.h"
#include "game/gameplay/obstacles/BridgeBoundsController.h"
#include "game/gameplay/obstacles/CharacterPusher.h"
#include "game/gameplay/obstacles/CharacterRotator.h"
#include "game/gameplay/obstacles/FailTrigger.h"
#include "game/gameplay/obstacles/GrindPad.h"
#include "game/gameplay/obstacles/SplitRoadBoundsController.h"
#include "game/gameplay/obstacles/WallObstacle.h"
#include "tests/game/effects/EffectsFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;

namespace {

// A wall costs its height at every entry; a stack that cannot pay fails the level. Walked into, not called.
TEST(EffectsTriggers, AWallChargesItsHeightAtEveryEntryAndFailsAShortStack) {
  struct Case {
    int heels, entries, heelsLeft, fails;
  };
  // Five heels pay a wall of height 2 twice, 5 - 2 - 2 = 1, with no fail. One heel cannot pay 2,
  // so the first entry fails the level.
  for (const Case c : {Case{5, 2, 1, 0}, Case{1, 1, 0, 1}}) {
    SCOPED_TRACE(c.heels);
    EffectsScene s;
    FailCounter fails;
    s.Heels()->AddHeight(c.heels);
    auto* wall = s.Place(RunwayPaths::kWall2, 4)->AddComponent<WallObstacle>();
    wall->height = 2;
    // Waits for the first change in height, which is her walking in; the limit of 400 steps makes
    // a miss fail instead of looping forever.
    ASSERT_TRUE(s.hw.StepUntil([&] { return s.Heels()->Height != c.heels; }, 400));
    // Starts at 1 because walking in was already the first entry.
    for (int i = 1; i < c.entries; ++i) wall->OnInteracted(*s.Sensor());  // the sensor entering again
    s.hw.Step(5);
    // The height may drop below zero on the entry she cannot pay, so anything under zero is read
    // as zero.
    EXPECT_EQ(std::max(s.Heels()->Height, 0), c.heelsLeft);
    EXPECT_EQ(fails.fails, c.fails);
    s.hw.ExpectLog(engine::LogLevel::Info, "interacted with");
  }
}

TEST(EffectsTriggers, AFailZoneFailsTheLevelOnceEntered) {
  EffectsScene s;
  FailCounter fails;
  // She has heels in hand, so the fail comes from the zone and not from a short stack.
  s.Heels()->AddHeight(3);
  s.Place(EffectsPaths::kFailZone, 4);
  ASSERT_TRUE(s.hw.StepUntil([&] { return fails.fails > 0; }, 400));
  EXPECT_FALSE(s.game->IsPlaying);
}

TEST(EffectsTriggers, APusherPutsHerAtItsDistanceOnHerSide) {
  // The offset is the move that brings her to 1.5 from the pusher on her own side. A body at 3
  // with the pusher at 1 belongs at 2.5, so the offset is -0.5; a body at -2 with the pusher at 0
  // belongs at -1.5, so it is 0.5.
  struct Case {
    float body, pusher, offset;
  };
  // On the line she goes to the positive side; farther out than the push she is pulled in to it.
  for (const Case c : {Case{0, 0, 1.5f}, Case{0.5f, 0, 1.0f}, Case{-0.5f, 0, -1.0f}, Case{3, 1, -0.5f}, Case{-2, 0, 0.5f}})
    EXPECT_FLOAT_EQ(CharacterPusher::PushOffset(c.body, c.pusher, 1.5f), c.offset) << c.body << " " << c.pusher;

  EffectsScene s;
  s.Heels()->AddHeight(3);
  s.Place(EffectsPaths::kPusher, 4);
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.Position().z > 5; }, 400));
  s.hw.StepSeconds(1);
  EXPECT_NEAR(s.Position().x, 1.5f, 0.05f);
}

TEST(EffectsTriggers, ASplitRoadGuidesHerIntoHerHalfAndLetsHerOutAtTheEnd) {
  struct Case {
    float segment, character, offset, center;
  };
  // The center lies one offset from the segment on her side, and standing exactly on the line
  // counts as the positive side: with segment 2 and offset 1, a character at 2 gets 3 and one at 1
  // gets 1.
  for (const Case c : {Case{0, 0.3f, 1.2f, 1.2f}, Case{0, -0.3f, 1.2f, -1.2f}, Case{2, 2, 1, 3}, Case{2, 1, 1, 1}})
    EXPECT_FLOAT_EQ(SplitRoadBoundsController::CalculateCenter({c.segment, 0, 5}, {c.character, 1, 0}, c.offset),
                    c.center);

  EffectsScene s;
  auto* split = s.PlaceWith<SplitRoadBoundsController>(EffectsPaths::kSplitRoad, {0, 0, 20});
  s.body->transform()->SetPosition({-0.4f, 0, 0});  // she stands left of the divider
  split->OnInteracted(*s.Sensor());
  split->OnInteracted(*s.Sensor());  // a second contact replaces the running sequence
  // The outer edge stays at -2 throughout. Center -0.5 with width 3 spans -2 to 1, the final
  // center -1.2 with width 1.6 spans -2 to -0.4, and the exit restores -2 to 2.
  s.hw.StepSeconds(0.2f);
  EXPECT_NEAR(s.body->Bounds.Center.x, -0.5f, 0.05f);  // within a physics step of the first target
  EXPECT_NEAR(s.body->Bounds.Size.x, 3, 0.1f);
  s.hw.StepSeconds(0.35f);
  EXPECT_FALSE(split->IsRunning());
  EXPECT_NEAR(s.body->Bounds.Center.x, -1.2f, 1e-4f);
  EXPECT_NEAR(s.body->Bounds.Size.x, 1.6f, 1e-4f);
  split->OnInteractionEnd(*s.Sensor());
  s.hw.StepSeconds(0.6f);
  EXPECT_NEAR(s.body->Bounds.Center.x, 0, 1e-4f);
  EXPECT_NEAR(s.body->Bounds.Size.x, 4, 1e-4f);
}

TEST(EffectsTriggers, ABridgeNarrowsTheBoundsToItsDeckAndOpensThemAtItsEnd) {
  EffectsScene s;
  engine::GameObject* bridge = s.Place(EffectsPaths::kBridge, 30);
  // Moved off the middle so that the bounds must follow the bridge: its x of 1 becomes the center,
  // and 1.5 is the deck's width.
  bridge->transform()->SetPosition({1, 0, 30});
  auto gates = bridge->GetComponentsInChildren<BridgeBoundsController>();
  ASSERT_EQ(gates.size(), 2u);
  EXPECT_EQ(gates[0]->GetWorldBounds(), engine::Vector2(1, 1.5f));
  const float start = s.body->Bounds.Size.x;
  gates[0]->OnInteracted(*s.Sensor());
  // Half of a 0.3-second change; from a width of 4 it would read 2.75 here.
  s.hw.StepSeconds(0.15f);
  EXPECT_NEAR(s.body->Bounds.Size.x, (start + 1.5f) / 2, 0.1f);  // half way, linearly
  s.hw.StepSeconds(0.2f);
  EXPECT_NEAR(s.body->Bounds.Center.x, 1, 1e-4f);
  EXPECT_NEAR(s.body->Bounds.Size.x, 1.5f, 1e-4f);
  gates[1]->OnInteracted(*s.Sensor());
  s.hw.StepSeconds(0.4f);
  EXPECT_NEAR(s.body->Bounds.Size.x, 4, 1e-4f);
}

// An unlimited width cannot be interpolated: it is set at once and no step ever reads NaN.
TEST(EffectsTriggers, BoundsTweensThroughAnUnlimitedWidthNeverGiveNaN) {
  struct Case {
    float from, to;
  };
  const float inf = engine::Mathf::Infinity;
  // Plain interpolation breaks in each case: infinity minus infinity is NaN, and so is infinity
  // times zero at the first step.
  for (const Case c : {Case{inf, 2}, Case{2, inf}, Case{inf, inf}}) {
    EffectsScene s;
    s.body->Bounds.Size.x = c.from;
    s.body->Bounds.Center.x = 0;
    TweenBoundsSize(*s.body, c.to, 0.5f);
    TweenBoundsCenter(*s.body, 1, -1);  // a duration below zero completes at once
    for (int i = 0; i < 30; ++i) {
      s.hw.Step();
      ASSERT_FALSE(std::isnan(s.body->Bounds.Size.x)) << c.from << " -> " << c.to << " at frame " << i;
      // The target must hold from the first frame on, although the change was asked to take half a
      // second.
      EXPECT_EQ(s.body->Bounds.Size.x, c.to);
    }
    EXPECT_FLOAT_EQ(s.body->Bounds.Center.x, 1);
  }
}

TEST(EffectsTriggers, ACornerTurnsHerAndGivesHerTheNewLegsBounds) {
  EffectsScene s;
  s.Heels()->AddHeight(3);
  engine::GameObject* corner = s.Place(EffectsPaths::kCornerRight, 6);
  auto* rotator = corner->GetComponentInChildren<CharacterRotator>();
  rotator->OnInteracted(*s.Sensor());
  s.hw.Step(5);
  rotator->OnInteracted(*s.Sensor());  // her sensor, turning in the trigger, meets it again: one turn still
  s.hw.StepSeconds(2);
  EXPECT_NEAR(s.body->Rotation().EulerAngles().y, 90, 1);
  // Center and size must equal the rotator's own values exactly, while her body only has to come
  // within a degree of the turn.
  EXPECT_EQ(s.body->Bounds.Center, rotator->pivot->Position());
  EXPECT_NEAR(s.body->Bounds.Rotation.EulerAngles().y, 90, 0.01f);
  EXPECT_EQ(s.body->Bounds.Size.x, rotator->boundSize.x);
  EXPECT_EQ(s.body->Bounds.Size.y, rotator->boundSize.y);
}

TEST(EffectsTriggers, AGrindPadTakesOneHeelFromAStackOnceUntilReenabled) {
  EffectsScene s;
  s.Heels()->AddHeight(4);
  auto* pad = s.PlaceWith<GrindPad>(EffectsPaths::kGrindPad, {0, 0, 3});
  ASSERT_TRUE(s.hw.StepUntil([&] { return pad->IsSpent(); }, 300));
  EXPECT_EQ(s.Heels()->Height, 3);
  pad->OnTriggerEnter(*s.BodyBox());
  EXPECT_EQ(s.Heels()->Height, 3) << "one heel per pad";
  // Switching the pad off and on again makes it usable once more. The sensor is tried first, while
  // the pad is fresh, so a sensor that used it up would be noticed.
  pad->SetEnabled(false);
  pad->SetEnabled(true);
  pad->OnTriggerEnter(*s.Sensor()->GetComponent<engine::Collider>());  // the sensor carries no stack
  EXPECT_FALSE(pad->IsSpent());
  pad->OnTriggerEnter(*s.BodyBox());
  // From 4 heels, the walk took one and this second use takes another; the two contacts in between
  // cost nothing.
  EXPECT_EQ(s.Heels()->Height, 2);
}

TEST(EffectsTriggers, ABarrierLetsItsPartsFlyFromWhereSheHitsIt) {
  EffectsScene s;
  auto* barrier = s.PlaceWith<BarrierBreaker>(EffectsPaths::kBarrier, {0, 0, 20});
  auto parts = barrier->partParent->GetComponentsInChildren<engine::Rigidbody>();
  ASSERT_FALSE(parts.empty());
  // Kinematic parts are not moved by forces, so the barrier stands still until the hit releases
  // them.
  for (auto* part : parts) EXPECT_TRUE(part->IsKinematic());
  barrier->OnInteracted(*s.Sensor());
  s.hw.Step(2);
  for (auto* part : parts) {
    EXPECT_FALSE(part->IsKinematic());
    // Positive z is her running direction, so the parts must fly ahead of her.
    EXPECT_GT(part->Velocity().z, 0.5f);
  }
}

}  // namespace
