#include "engine/window/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

std::vector<float> Left(AudioMixer& m, int frames) {
  std::vector<float> stereo(2 * static_cast<size_t>(frames));
  m.Mix(stereo.data(), frames);
  std::vector<float> left;
  for (int i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
  return left;
}

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "sample " << i;
}

AudioVoice Voice(uint64_t source, const AudioClip& clip, float time = 0, float volume = 1, float pitch = 1,
                 bool loop = false) {
  return {source, &clip, time, volume, pitch, loop};
}

TEST(AudioMixer, ResamplesLinearlyAndEndsANonLoopingVoice) {
  AudioClip clip("ramp", 1000, 1, {0, 1, 0, -1});
  AudioMixer m(2000);
  m.Publish({Voice(1, clip)}, 1);
  // Half-steps between the samples, then silence once the clip is over.
  ExpectSamples(Left(m, 10), {0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -0.5f, 0, 0});
}

TEST(AudioMixer, PitchAndStereoClips) {
  AudioClip mono("mono", 1000, 1, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});
  AudioMixer fast(1000);
  fast.Publish({Voice(1, mono, 0, 1, 2.0f)}, 1);  // twice as fast: every other sample
  ExpectSamples(Left(fast, 5), {0, 0.2f, 0.4f, 0.6f, 0});
  AudioMixer slow(1000);
  slow.Publish({Voice(1, mono, 0, 1, 0.5f)}, 1);
  ExpectSamples(Left(slow, 4), {0, 0.05f, 0.1f, 0.15f});

  AudioClip stereo("stereo", 1000, 2, {0.25f, -0.25f, 0.5f, -0.5f});
  AudioMixer s(1000);
  s.Publish({Voice(1, stereo)}, 1);
  std::vector<float> out(4);
  s.Mix(out.data(), 2);
  ExpectSamples(out, {0.25f, -0.25f, 0.5f, -0.5f});
}

TEST(AudioMixer, SumsVoicesScalesByVolumesAndClamps) {
  AudioClip loud("loud", 1000, 1, std::vector<float>(8, 0.8f));
  struct Case {
    float v1, v2, master, expected;
  } cases[] = {
      {1, 1, 1, 1.0f},        // 1.6 clamps to 1
      {0.5f, 0.5f, 1, 0.8f},
      {1, 1, 0.25f, 0.4f},
      {1, 0, 1, 0.8f},
      {2, 0, 1, 0.8f},        // a volume above 1 counts as 1
  };
  for (const Case& c : cases) {
    AudioMixer m(1000);
    m.Publish({Voice(1, loud, 0, c.v1), Voice(2, loud, 0, c.v2)}, c.master);
    EXPECT_NEAR(Left(m, 1)[0], c.expected, 1e-5f) << c.v1 << " " << c.v2 << " " << c.master;
  }
  AudioClip low("low", 1000, 1, std::vector<float>(8, -0.8f));
  AudioMixer m(1000);
  m.Publish({Voice(1, low), Voice(2, low)}, 1);
  EXPECT_FLOAT_EQ(Left(m, 1)[0], -1.0f);
}

TEST(AudioMixer, LoopingWrapsAroundTheClip) {
  AudioClip clip("loop", 1000, 1, {0, 1, 0, -1});
  AudioMixer m(1000);
  m.Publish({Voice(1, clip, 0, 1, 1, true)}, 1);
  ExpectSamples(Left(m, 10), {0, 1, 0, -1, 0, 1, 0, -1, 0, 1});
}

TEST(AudioMixer, KeepsItsPositionAcrossStepsButFollowsARestart) {
  AudioClip clip("count", 1000, 1, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});
  AudioMixer m(1000);
  m.Publish({Voice(1, clip, 0)}, 1);
  ExpectSamples(Left(m, 3), {0, 0.1f, 0.2f});
  // The main thread's clock lags a little behind: the mixer carries on where it was.
  m.Publish({Voice(1, clip, 0.002f)}, 1);
  ExpectSamples(Left(m, 2), {0.3f, 0.4f});
  // Time went backwards: the source was played again from the start.
  m.Publish({Voice(1, clip, 0.0f)}, 1);
  ExpectSamples(Left(m, 2), {0, 0.1f});
  // A source no longer published is silent.
  m.Publish({}, 1);
  ExpectSamples(Left(m, 2), {0, 0});
}

TEST(AudioMixer, NeverReadsAClipDestroyedAfterPublishing) {
  auto clip = std::make_unique<AudioClip>("gone", 1000, 1, std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f});
  AudioMixer m(1000);
  m.Publish({Voice(1, *clip)}, 1);
  clip.reset();  // the main thread drops the clip before the audio thread mixes
  ExpectSamples(Left(m, 2), {0.5f, 0.5f});
}

}  // namespace
}  // namespace engine
