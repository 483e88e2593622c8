/*
 * Checks when a checkpoint gate opens, what it stores as the restart point and how its lamps and
 * panels move. CheckpointScene adds a challenge manager and a gate at z = 30 to the shared effects
 * scene. Pass hands the player's body box straight to the trigger handler, so no physics contact
 * is needed, but the turning parts need stepped time before their angles can be read.
 */
#include <gtest/gtest.h>

#include "game/gameplay/obstacles/CheckpointController.h"
#include "game/modes/ChallengeManager.h"
#include "tests/game/effects/EffectsFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;

namespace {

struct CheckpointScene : EffectsScene {
  ChallengeManager* challenges = nullptr;
  CheckpointController* checkpoint = nullptr;

  // The setting goes to the base scene, so it is in place before the manager and the gate are
  // created.
  explicit CheckpointScene(bool infinite) : EffectsScene({{RemoteKey::INFINITE_SECOND_CHANCE_ENABLE, infinite ? "true" : "false", false}}) {
    challenges = engine::GameObject::Create("Challenges")->AddComponent<ChallengeManager>();
    checkpoint = PlaceWith<CheckpointController>(EffectsPaths::kCheckpoint, {0, 0, 30});
  }
  void Pass() { checkpoint->OnTriggerEnter(*BodyBox()); }
  // The light is the lamp's first child, and its own active flag decides whether the lamp counts
  // as lit.
  bool LightOn(int lamp) const { return checkpoint->Lambs[lamp]->GetChild(0)->gameObject()->ActiveSelf(); }
};

// Opens only with a second chance in hand, or when infinite second chances give one back at a new checkpoint.
TEST(EffectsCheckpoint, OpensWithASecondChanceOrWhenInfiniteChancesRestoreOne) {
  struct Case {
    const char* name;
    bool secondChance, infinite, storedHere, opens, chanceAfter;
  };
  const Case cases[] = {
      {"chance in hand", true, false, false, true, true},
      {"chance used", false, false, false, false, false},
      {"used, infinite", false, true, false, true, true},
      {"used, infinite, restarted here", false, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckpointScene s(c.infinite);
    s.game->SetSecondChanceState(c.secondChance);
    // The stored point lies 0.3 and 0.5 away from the gate and still counts as this checkpoint, so
    // the match is not exact; the other point is 20 units off. The 2 is a heel amount that must
    // survive when the gate stays shut.
    s.challenges->SetCheckpoint(c.storedHere ? Vector3(0.3f, 0, 30.5f) : Vector3(0, 0, 10), 2);
    s.Pass();
    s.hw.Step();
    EXPECT_EQ(s.checkpoint->IsOpen, c.opens);
    EXPECT_EQ(s.game->GetSecondChanceState(), c.chanceAfter);
    EXPECT_EQ(s.LightOn(0), c.opens);
    EXPECT_EQ(s.Playing(AudioType::Rewarded), c.opens);
    if (c.opens) {
      EXPECT_EQ(s.challenges->CurrentCheckpoint, Vector3(0, 0.25f, 30)) << "the gate's restart point";
      EXPECT_EQ(s.challenges->HeelAmount, s.checkpoint->HeelPartNumber);
    } else {
      EXPECT_EQ(s.challenges->HeelAmount, 2) << "nothing stored";
    }
  }
}

TEST(EffectsCheckpoint, OpensOnceForHerBodyAndTurnsItsPanelsOpen) {
  CheckpointScene s(false);
  s.game->SetSecondChanceState(true);
  auto* other = engine::GameObject::Create("Pet")->AddComponent<engine::BoxCollider>();
  s.checkpoint->OnTriggerEnter(*other);  // not her body
  EXPECT_FALSE(s.checkpoint->IsOpen);
  s.Pass();
  ASSERT_TRUE(s.checkpoint->IsOpen);
  // Stopping the sound and clearing the checkpoint wipes the traces of the first pass, so a second
  // opening would show as sound or as a new heel amount.
  s.sound->StopSound(AudioType::Rewarded);
  s.challenges->ResetCheckpoint();
  s.Pass();
  EXPECT_FALSE(s.Playing(AudioType::Rewarded)) << "the reward sound plays once";
  EXPECT_EQ(s.challenges->HeelAmount, 0);
  s.hw.StepSeconds(0.6f);
  for (auto& panel : s.checkpoint->HeartPanels) EXPECT_NEAR(Vector3::Distance(panel->LocalEulerAngles(), {}), 0, 0.01f);
  for (int lamp = 0; lamp < 2; ++lamp) {
    EXPECT_TRUE(s.LightOn(lamp));
    // Angles read back within 0 to 360, so 350 is a tilt of -10.
    EXPECT_NEAR(s.checkpoint->Lambs[lamp]->Parent()->EulerAngles().z, 350, 0.01f);
  }
}

// A holder already leaning back is tilted the other way and ends the pass: the lamps after it stay dark.
TEST(EffectsCheckpoint, AHolderLeaningBackFirstOpensOnlyItsLamp) {
  CheckpointScene s(false);
  s.game->SetSecondChanceState(true);
  s.checkpoint->Lambs[0]->Parent()->SetEulerAngles({0, 0, -5});
  s.Pass();
  s.hw.StepSeconds(0.6f);
  EXPECT_TRUE(s.LightOn(0));
  EXPECT_FALSE(s.LightOn(1));
  // This holder ends at +10, while one that starts level ends at -10; the second holder is never
  // turned and stays at 0.
  EXPECT_NEAR(s.checkpoint->Lambs[0]->Parent()->EulerAngles().z, 10, 0.01f);
  EXPECT_NEAR(s.checkpoint->Lambs[1]->Parent()->EulerAngles().z, 0, 0.01f);
}

}  // namespace
