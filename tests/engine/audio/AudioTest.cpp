/*
 * Drives an audio source through playing, pausing, looping, pitch and deactivation, and checks its
 * state, its playback time and the actions AudioSystem records. Playback time advances as the
 * world is stepped, so positions follow from step count times frame time. The shared clip lasts
 * one second, which eleven steps of 0.1 s overrun.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

struct AudioTest : ::testing::Test {
  // Declared first so that the world exists when the source's initialiser creates an object in it.
  HeadlessWorld hw;
  std::unique_ptr<AudioClip> clip = AudioClip::CreateTone("beep", 1.0f, 440);
  AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  // The source gets a raw pointer; the fixture keeps ownership of the clip.
  AudioTest() { source->SetClip(clip.get()); }
  std::vector<std::string> Actions() const {
    std::vector<std::string> out;
    for (auto& e : AudioSystem::Recorded()) out.push_back(e.action);
    return out;
  }
};

TEST_F(AudioTest, StatesAndReplayFromTheStart) {
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  hw.SetFrameTime(0.1f);
  hw.Step(4);
  EXPECT_NEAR(source->Time(), 0.4f, 1e-4);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->State(), AudioState::Paused);
  hw.Step(2);
  EXPECT_NEAR(source->Time(), 0.4f, 1e-4);  // a pause keeps time
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  // Play on a source that is already playing rewinds it and records a second "play".
  source->Play();
  EXPECT_EQ(source->Time(), 0);
  source->Stop();
  EXPECT_EQ(source->State(), AudioState::Stopped);
  EXPECT_EQ(source->Time(), 0);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"play", "pause", "unpause", "play", "stop"}));
}

TEST_F(AudioTest, TimeRunsOnUnscaledTimeAndEndsOrWraps) {
  Time::SetTimeScale(0);
  hw.SetFrameTime(0.1f);
  source->Play();
  // 11 steps of 0.1 s make 1.1 s, past the clip's end even with the time scale at 0. Running out
  // records "end", not "stop".
  hw.Step(11);
  EXPECT_EQ(source->State(), AudioState::Stopped);
  EXPECT_EQ(Actions().back(), "end");

  source->SetLoop(true);
  source->Play();
  hw.Step(11);
  EXPECT_TRUE(source->IsPlaying());
  // 1.1 s wraps around the one-second clip to 0.1 s.
  EXPECT_NEAR(source->Time(), 0.1f, 1e-3);
}

TEST_F(AudioTest, PitchSpeedsTimeVolumeIsClampedAndNoClipWarns) {
  source->SetPitch(2);
  source->SetVolume(3);
  EXPECT_EQ(source->Volume(), 1);
  source->SetVolume(-1);
  EXPECT_EQ(source->Volume(), 0);
  source->Play();
  hw.SetFrameTime(0.1f);
  hw.Step(2);
  // 2 steps of 0.1 s at pitch 2 move the position by 0.4 s.
  EXPECT_NEAR(source->Time(), 0.4f, 1e-4);
  auto* empty = GameObject::Create("empty")->AddComponent<AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->IsPlaying());
  hw.ExpectLog(LogLevel::Warning, "no clip");
}

TEST_F(AudioTest, DeactivatingStopsAndPlayOnAwakePlaysOnEnable) {
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_EQ(source->State(), AudioState::Stopped);
  source->SetPlayOnAwake(true);
  // Reactivation starts playback because play-on-awake is now set; the earlier Play was ended by
  // the deactivation.
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioClip, PlaceholdersHaveTheirLengthAndStayInRange) {
  auto tone = AudioClip::CreateTone("t", 0.25f, 880);
  auto chime = AudioClip::CreateChime("c", {523.25f, 659.25f, 783.99f}, 0.2f);
  EXPECT_NEAR(tone->Length(), 0.25f, 1e-3);
  // Three notes of 0.2 s follow one another, giving 0.6 s.
  EXPECT_NEAR(chime->Length(), 0.6f, 1e-3);
  for (float s : chime->Samples()) ASSERT_LE(std::abs(s), 1.0f);
}

}  // namespace
