#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// Keeps the volume each audio step handed to the device, to show what would actually be heard.
struct VolumeProbe : AudioDevice {
  std::vector<float> heard;
  void Publish(const std::vector<AudioVoice>& voices, float) override {
    heard.push_back(voices.empty() ? -1.0f : voices.front().volume);
  }
};

TEST(AudioFadeTest, FadeOutWithRestoreThenDelayedStopHasNoBlip) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  auto probe = std::make_shared<VolumeProbe>();
  AudioSystem::SetDevice(probe);
  std::unique_ptr<AudioClip> clip = AudioClip::CreateTone("music", 4.0f, 330);
  AudioSource* music = GameObject::Create("music")->AddComponent<AudioSource>();
  music->SetClip(clip.get());
  music->SetLoop(true);
  music->Play();

  std::vector<std::string> events;
  Tweens::Fade(*music, 0, 1).OnComplete([&] {
    music->SetVolume(1);
    events.push_back("restore");
  });
  Tweens::DelayedCall(1, [&] {
    music->Stop();
    events.push_back("stop");
  });
  EXPECT_FLOAT_EQ(music->Volume(), 1);  // creation applies nothing

  hw.Step(2);
  EXPECT_NEAR(music->Volume(), 0.25f, 1e-5);  // default ease is OutQuad: 1 - 0.75
  EXPECT_TRUE(events.empty());

  hw.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"restore", "stop"}));
  EXPECT_FLOAT_EQ(music->Volume(), 1);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FALSE(Tweens::IsTweening(*music));
  // The device heard the fade, then nothing: the restored volume never reached it while playing.
  ASSERT_EQ(probe->heard.size(), 4u);
  EXPECT_NEAR(probe->heard[0], 0.5625f, 1e-5);
  EXPECT_NEAR(probe->heard[1], 0.25f, 1e-5);
  EXPECT_NEAR(probe->heard[2], 0.0625f, 1e-5);
  EXPECT_EQ(probe->heard[3], -1.0f);
  ASSERT_FALSE(AudioSystem::Recorded().empty());
  EXPECT_EQ(AudioSystem::Recorded().back().action, "stop");
  EXPECT_FLOAT_EQ(AudioSystem::Recorded().back().volume, 1);
  AudioSystem::UseNullDevice();
}

}  // namespace
