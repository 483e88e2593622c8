/*
 * Checks that a trigger contact plays the clap while the character is in the slide state, that
 * claps are limited in rate, and how a static switch and a disabled handler change this. The
 * fixture hangs a sensor under a character and steps one frame so that start-up code has run. The
 * tests then change the state, call the trigger handler directly and count plays in the audio
 * record.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using States = CharacterStateController::States;

class ClapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    engine::GameObject* character = engine::GameObject::Create("Character");
    states = character->AddComponent<CharacterStateController>();
    engine::GameObject* sensor = engine::GameObject::Create("ClapSensor", character->transform());
    collider = sensor->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    // Starts disabled so that the first test can tell the clap component has turned it on by the
    // end of the first frame.
    collider->SetEnabled(false);
    clap = sensor->AddComponent<ClapSoundManager>();
    hw.Step();
  }
  static int Claps() {
    int n = 0;
    for (const auto& e : engine::AudioSystem::Recorded())
      if (e.clip == "Clap" && e.action == "play") ++n;
    return n;
  }
  void Touch() { clap->OnTriggerEnter(*collider); }

  engine::test::HeadlessWorld hw;
  CharacterStateController* states = nullptr;
  engine::BoxCollider* collider = nullptr;
  ClapSoundManager* clap = nullptr;
};

TEST_F(ClapTest, ItTurnsItsColliderOnAndFollowsTheSlideState) {
  EXPECT_TRUE(collider->Enabled());
  Touch();
  EXPECT_EQ(Claps(), 0) << "not on the rails";
  states->SetState(States::Slide);
  EXPECT_TRUE(clap->OnRails());
  Touch();
  EXPECT_EQ(Claps(), 1);
  states->SetState(States::Walk);
  EXPECT_FALSE(clap->OnRails());
}

TEST_F(ClapTest, ClapsComeAtMostTwiceASecond) {
  states->SetState(States::Slide);
  Touch();
  hw.Step();
  Touch();
  hw.StepSeconds(0.3f);
  Touch();
  EXPECT_EQ(Claps(), 1);
  // About 0.32 s had passed since the first clap at the refused touch above; after this step it is
  // about 0.57 s, past the half-second gap.
  hw.StepSeconds(0.25f);
  Touch();
  EXPECT_EQ(Claps(), 2);
}

TEST_F(ClapTest, TheLevelFlowSwitchAndADisabledHandlerSilenceIt) {
  states->SetState(States::Slide);
  // The flag is static and outlives the fixture, so it has to be true again before the test ends.
  ClapSoundManager::IsEnable = false;
  Touch();
  EXPECT_EQ(Claps(), 0);
  ClapSoundManager::IsEnable = true;
  clap->SetEnabled(false);  // no longer listening: leaving the rails goes unseen
  states->SetState(States::Walk);
  EXPECT_TRUE(clap->OnRails());
  clap->SetEnabled(true);
  states->SetState(States::Walk);
  states->SetState(States::Balance);
  EXPECT_FALSE(clap->OnRails());
}

}  // namespace
}  // namespace pruxa::test
