/*
 * Drives the built game scene through its level flow and checks which music track sounds at each
 * point. Booting builds the world, steps one frame and keeps pointers to the two managers; the
 * tests then start and finish levels or flip the music switch, and step time past the delays and
 * fades. Track states are read from the audio source that currently holds the track.
 */
#include <gtest/gtest.h>

#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/SettingsManager.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::AudioState;

// The game scene's level flow driving the sound manager.
class MusicFlowTest : public ::testing::Test {
 protected:
  void Boot() {
    BuildGameWorld(hw.world());
    hw.Step();
    ASSERT_TRUE(GameManager::Instance && SoundManager::Instance);
    game = GameManager::Instance.Get();
    sound = SoundManager::Instance.Get();
  }
  // A track that no source holds counts as stopped, so callers need no null check.
  AudioState State(AudioType t) {
    engine::AudioSource* s = sound->FindExistAudioSource(t);
    return s ? s->State() : AudioState::Stopped;
  }

  engine::test::HeadlessWorld hw;
  GameManager* game = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(MusicFlowTest, TheLevelTrackReplacesTheMenuAmbianceAndFadesBackToIt) {
  Boot();
  hw.StepSeconds(1.1f);
  EXPECT_EQ(State(AudioType::AmbianceMusic), AudioState::Playing) << "menu ambiance after start-up";

  game->StartLevel();
  EXPECT_EQ(sound->CurrentMusicType(), AudioType::InGameMusic);
  EXPECT_EQ(State(AudioType::InGameMusic), AudioState::Playing);
  EXPECT_NE(State(AudioType::AmbianceMusic), AudioState::Playing);
  EXPECT_TRUE(ClapSoundManager::IsEnable) << "a model without her own track hears the rail claps";

  game->CompleteLevel(1);
  game->LoadLevel();  // back to the menu: the track fades for 1 s, then the ambiance returns
  engine::AudioSource* track = sound->FindExistAudioSource(AudioType::InGameMusic);
  ASSERT_NE(track, nullptr);
  // The volume set in the sound's own entry, which the source must return to once the fade is
  // over.
  const float full = sound->FindSound(AudioType::InGameMusic, false)->Volume;
  hw.StepSeconds(0.5f);
  EXPECT_LT(track->Volume(), full);
  EXPECT_EQ(State(AudioType::InGameMusic), AudioState::Playing);
  // Now 1.1 s after the return to the menu, just past the one-second fade: the track is stopped
  // and its volume is already restored for the next play.
  hw.StepSeconds(0.6f);
  EXPECT_EQ(State(AudioType::InGameMusic), AudioState::Stopped);
  EXPECT_FLOAT_EQ(track->Volume(), full);
  EXPECT_EQ(State(AudioType::AmbianceMusic), AudioState::Playing);
}

TEST_F(MusicFlowTest, TheMusicSwitchStopsAndRestartsTheMenuMusic) {
  Boot();
  hw.StepSeconds(1.1f);
  SettingsManager::ActivateMusic(false);
  EXPECT_NE(State(AudioType::AmbianceMusic), AudioState::Playing);
  game->StartLevel();
  EXPECT_NE(State(AudioType::InGameMusic), AudioState::Playing) << "no level track while music is off";
  SettingsManager::ActivateMusic(true);
  // Switching music back on brings the menu ambiance even though a level was started; the level
  // track stays silent.
  EXPECT_NE(State(AudioType::InGameMusic), AudioState::Playing);
  EXPECT_EQ(State(AudioType::AmbianceMusic), AudioState::Playing);
}

}  // namespace
}  // namespace pruxa::test
