/*
 * Exercises sound playback through SoundManager: the lookup of a sound by type, the sharing of
 * audio sources, fading and the settings switches. The fixture creates one manager per test, and
 * the tests look at the source found for a type after the manager's calls. Sources are child
 * objects of the manager, so the child count shows whether a call made a new one or took one
 * already there.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/services/SettingsManager.h"
#include "game/services/SoundManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace pruxa::test {
namespace {

class SoundTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
  }
  engine::AudioSource* Source(AudioType t) { return sound->FindExistAudioSource(t); }
  SoundManager* sound = nullptr;
};

TEST_F(SoundTest, EveryTypeButNoneHasALoadableSound) {
  // Walking the enum's own values makes a newly added type fail here until it has a sound.
  for (int64_t v : EngineEnumInfo(AudioType{}).values) {
    auto type = static_cast<AudioType>(v);
    SCOPED_TRACE(engine::EnumName(type));
    Sounds* s = sound->FindSound(type, false);
    if (type == AudioType::None) {
      EXPECT_EQ(s, nullptr);
      continue;
    }
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Audio, nullptr);
    EXPECT_GT(s->Audio->Length(), 0.0f);
  }
  hw.ExpectLog(engine::LogLevel::Error, "There is no SO for this Type of Audio");
}

TEST_F(SoundTest, SourcesAreReusedPerTypeAndWhenFree) {
  sound->PlaySound(AudioType::InGameMusic);
  sound->PlaySound(AudioType::InGameMusic);
  sound->PlaySound(AudioType::Button);
  ASSERT_NE(Source(AudioType::InGameMusic), nullptr);
  EXPECT_NE(Source(AudioType::InGameMusic), Source(AudioType::Button));
  EXPECT_TRUE(Source(AudioType::InGameMusic)->Loop());
  EXPECT_EQ(sound->transform()->ChildCount(), 2);

  // The pointer is kept across the stop, so the next checks can tell that the same object now
  // plays another type with its own volume and without the loop flag.
  engine::AudioSource* music = Source(AudioType::InGameMusic);
  sound->StopSound(AudioType::InGameMusic);
  sound->PlaySoundWithVolume(AudioType::CollectKey, 0.3f);  // takes the stopped source
  EXPECT_EQ(Source(AudioType::CollectKey), music);
  EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
  EXPECT_FALSE(music->Loop());
  EXPECT_EQ(sound->transform()->ChildCount(), 2);
}

TEST_F(SoundTest, FadeOutRestoresTheVolumeWhenItEnds) {
  sound->PlaySound(AudioType::AmbianceMusic);
  engine::AudioSource* s = Source(AudioType::AmbianceMusic);
  const float before = s->Volume();
  sound->DoFadeout(AudioType::AmbianceMusic, 0, 1);
  hw.StepSeconds(0.5f);
  EXPECT_LT(s->Volume(), before);
  // 1.1 s in total lies past the end of the 1 s fade.
  hw.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(s->Volume(), before);
  EXPECT_TRUE(s->IsPlaying());  // a fade never stops the source
}

TEST_F(SoundTest, SwitchesGateSoundsAndMusicSeparately) {
  SettingsManager::ActivateSound(false);
  sound->PlaySound(AudioType::Button);
  sound->PlaySound(AudioType::InGameMusic);
  EXPECT_EQ(Source(AudioType::Button), nullptr);
  ASSERT_NE(Source(AudioType::InGameMusic), nullptr);
  SettingsManager::ActivateSound(true);
  SettingsManager::ActivateMusic(false);
  // The source made while music was on still exists, so the last check looks at whether it plays
  // rather than whether it is there.
  sound->StopIngameMusic();
  sound->PlaySound(AudioType::InGameMusic);
  EXPECT_FALSE(Source(AudioType::InGameMusic)->IsPlaying());
}

}  // namespace
}  // namespace pruxa::test
