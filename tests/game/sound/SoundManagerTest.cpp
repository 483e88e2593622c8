/*
 * Checks how the sound manager finds, reuses and fades audio sources. A play looks up the type's
 * entry in the sound list, passes the sound or music switch, then takes the source already holding
 * that clip, a source that is not playing, or a new one. Stop, pause and fade act on the source
 * that holds the clip, so a sound whose source was taken over can no longer be reached. Tests
 * compare source pointers, pool size and recorded actions, and step the world where time matters.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/services/SettingsManager.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::AudioSource;
using engine::LogLevel;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>(); }
  // Null when no source holds this type's clip, either because it was not played or because
  // another sound took over the source.
  AudioSource* Source(AudioType t) { return sound->FindExistAudioSource(t); }
  // The recorded actions of one sound's clip, in order.
  static std::vector<std::string> Actions(AudioType t) {
    std::vector<std::string> out;
    for (const auto& e : engine::AudioSystem::Recorded())
      if (e.clip == engine::EnumName(t)) out.push_back(e.action);
    return out;
  }

  engine::test::HeadlessWorld hw;
  SoundManager* sound = nullptr;
};

TEST_F(SoundTest, TheShippedListGivesEveryTypeButNoneOneDistinctSound) {
  const SoundList* list = sound->soundList.Get();
  ASSERT_NE(list, nullptr);
  // Holds the raw samples of each clip. A set drops duplicates, so two identical clips would leave
  // it smaller than the list.
  std::set<std::vector<float>> tunes;
  // Walks the values of the enum itself, so a type added without a list entry fails here.
  for (int64_t v : EngineEnumInfo(AudioType{}).values) {
    auto type = static_cast<AudioType>(v);
    SCOPED_TRACE(engine::EnumName(type));
    const auto entries = std::count_if(list->SoundsList.begin(), list->SoundsList.end(),
                                       [&](const SoundList::Sound& s) { return s.Type == type; });
    EXPECT_EQ(entries, type == AudioType::None ? 0 : 1);
    if (type == AudioType::None) continue;
    Sounds* s = sound->FindSound(type, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Type, type);
    ASSERT_NE(s->Audio, nullptr);
    EXPECT_GT(s->Audio->Length(), 0.0f);
    // Looping tracks may last up to 8 s, one-shot sounds up to 1.5 s.
    EXPECT_LT(s->Audio->Length(), s->IsLoop ? 8.0f : 1.5f);
    const auto& samples = s->Audio->Samples();
    EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 1.0f);
    tunes.insert(samples);
  }
  EXPECT_EQ(tunes.size(), list->SoundsList.size()) << "two kinds share a tune";
  // Music entries obey the music switch; the tracks loop.
  for (AudioType music : {AudioType::InGameMusic, AudioType::AmbianceMusic, AudioType::FashionWeek,
                          AudioType::HalloweenInGameMusic}) {
    auto it = std::find_if(list->SoundsList.begin(), list->SoundsList.end(),
                           [&](const SoundList::Sound& s) { return s.Type == music; });
    ASSERT_NE(it, list->SoundsList.end());
    EXPECT_TRUE(it->IsMusic);
    EXPECT_TRUE(sound->FindSound(music, false)->IsLoop);
  }
}

TEST_F(SoundTest, TheSourceHoldingATypeIsReusedAndRestarted) {
  sound->PlaySound(AudioType::CollectHeel, 1.0f);
  hw.Step(3);
  AudioSource* heel = Source(AudioType::CollectHeel);
  ASSERT_NE(heel, nullptr);
  EXPECT_GT(heel->Time(), 0.0f);
  // The source already holding the clip is used even while it plays. Its time goes back to 0 and
  // the new pitch is set, and the record shows two plays with no stop between them.
  sound->PlaySound(AudioType::CollectHeel, 1.4f);  // still playing: restarted, not doubled
  EXPECT_EQ(Source(AudioType::CollectHeel), heel);
  EXPECT_EQ(heel->Time(), 0.0f);
  EXPECT_FLOAT_EQ(heel->Pitch(), 1.4f);
  sound->PlaySound(AudioType::CollectGemInGame);
  EXPECT_NE(Source(AudioType::CollectGemInGame), heel);
  // The heel source is still playing, so the gem sound could not take it and the pool grew from
  // one to two.
  EXPECT_EQ(sound->PoolSize(), 2u);
  EXPECT_EQ(sound->transform()->ChildCount(), 2);
  EXPECT_EQ(Actions(AudioType::CollectHeel), (std::vector<std::string>{"play", "play"}));
}

TEST_F(SoundTest, VolumeAndPitchStickOnTheSourceOfThatClip) {
  sound->PlaySoundWithVolume(AudioType::Rewarded, 0.3f);
  // A play without a volume or pitch leaves the source's own value alone, so the 0.3 set before
  // still applies. Code that needs the normal value has to pass it.
  sound->PlaySound(AudioType::Rewarded);
  EXPECT_FLOAT_EQ(Source(AudioType::Rewarded)->Volume(), 0.3f);
  sound->PlaySound(AudioType::CollectHeel, 1.8f);
  sound->PlaySound(AudioType::CollectHeel);
  EXPECT_FLOAT_EQ(Source(AudioType::CollectHeel)->Pitch(), 1.8f);
}

TEST_F(SoundTest, APausedSourceIsTakenOverByTheNextNewSound) {
  sound->PlaySound(AudioType::AmbianceMusic);
  AudioSource* ambiance = Source(AudioType::AmbianceMusic);
  sound->PauseSound(AudioType::AmbianceMusic);
  // Paused counts as free. The button's clip is put on the ambiance source, and the pool stays at
  // one.
  sound->PlaySound(AudioType::Button);
  EXPECT_EQ(Source(AudioType::Button), ambiance);
  EXPECT_FALSE(ambiance->Loop()) << "the new sound's loop flag replaces the music's";
  EXPECT_EQ(sound->PoolSize(), 1u);
  // The music lost its source: pausing or stopping it again finds nothing.
  EXPECT_EQ(Source(AudioType::AmbianceMusic), nullptr);
  // Finds no source for the ambiance, so the button sound now using that source plays on.
  sound->StopSound(AudioType::AmbianceMusic);
  EXPECT_TRUE(ambiance->IsPlaying());
}

TEST_F(SoundTest, EveryPlayingSourceBusyGrowsThePool) {
  const AudioType types[] = {AudioType::InGameMusic, AudioType::Slide, AudioType::PodiumClap, AudioType::Button};
  for (AudioType t : types) sound->PlaySound(t);
  EXPECT_EQ(sound->PoolSize(), 4u);
  // Frees one of the four sources, and the next new sound takes it instead of adding a fifth.
  sound->StopSound(AudioType::Slide);
  sound->PlaySound(AudioType::CollectKey);
  EXPECT_EQ(sound->PoolSize(), 4u);
}

// One row of the switch table: the two settings, then whether an effect and a music track are
// expected to get a source.
struct Gate {
  bool soundOn, musicOn;
  bool effectPlays, musicPlays;
};

class SwitchGateTest : public SoundTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(SwitchGateTest, EachSwitchGatesItsOwnEntries) {
  const Gate g = GetParam();
  SettingsManager::ActivateSound(g.soundOn);
  SettingsManager::ActivateMusic(g.musicOn);
  sound->PlaySound(AudioType::CollectGem);
  sound->PlaySound(AudioType::InGameMusic);
  // A sound held back by its switch is not given a source, so the presence of one shows whether
  // the play went through.
  EXPECT_EQ(Source(AudioType::CollectGem) != nullptr, g.effectPlays);
  EXPECT_EQ(Source(AudioType::InGameMusic) != nullptr, g.musicPlays);
  // Being switched off must not look like a type that is absent from the list, which would be
  // logged as an error.
  EXPECT_FALSE(hw.log().Has(LogLevel::Error, "There is no SO"));
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchGateTest,
                         ::testing::Values(Gate{true, true, true, true}, Gate{false, true, false, true},
                                           Gate{true, false, true, false}, Gate{false, false, false, false}));

TEST_F(SoundTest, StopAndFadeStillReachMusicWhileTheMusicSwitchIsOff) {
  sound->PlaySound(AudioType::InGameMusic);
  AudioSource* music = Source(AudioType::InGameMusic);
  // The switch blocks new plays but does not itself stop the source here, so a track already
  // playing must still be open to fade and stop.
  SettingsManager::ActivateMusic(false);
  sound->PlaySound(AudioType::InGameMusic);  // no restart while off
  hw.Step();
  // A restart would have put the time back to 0 before the single step; together with the play
  // count, this is what a blocked play leaves behind.
  EXPECT_GT(music->Time(), 0.0f);
  sound->DoFadeout(AudioType::InGameMusic, 0, 0.5f);
  hw.StepSeconds(0.25f);
  EXPECT_LT(music->Volume(), 0.5f);
  sound->StopSound(AudioType::InGameMusic);
  EXPECT_FALSE(music->IsPlaying());
}

// Records every voice the device is handed, frame by frame.
struct VoiceRecorder : engine::AudioDevice {
  std::vector<std::vector<engine::AudioVoice>> frames;
  // Stores a copy of the voices for each frame, so the volumes can be checked after the run.
  void Publish(const std::vector<engine::AudioVoice>& voices, float) override { frames.push_back(voices); }
};

TEST_F(SoundTest, AFadeRestoresTheVolumeOnlyAsTheFlowStopsTheTrack) {
  auto device = std::make_shared<VoiceRecorder>();
  engine::AudioSystem::SetDevice(device);
  sound->PlaySound(AudioType::InGameMusic);
  AudioSource* music = Source(AudioType::InGameMusic);
  const float before = music->Volume();
  hw.Step();
  // Frames published so far, all from before the fade; the step above makes sure there is one at
  // full volume.
  const size_t fadeStart = device->frames.size();
  // What the level flow does on the way to the menu: fade for 1 s, stop 1 s later.
  sound->DoFadeoutMusic(0, 1);
  // Set up after the fade and with the same length, so both come due around the same frame. The
  // fade's end restores the volume, and the stop has to silence the track before that volume
  // reaches the device.
  engine::Tweens::DelayedCall(1.0f, [this] { sound->StopIngameMusic(); });
  hw.StepSeconds(0.5f);
  // OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way after half the time, which leaves a
  // quarter of the volume. The tolerance allows for frame rounding.
  EXPECT_NEAR(music->Volume(), before * 0.25f, 0.05f);  // OutQuad at half time
  hw.StepSeconds(0.6f);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->Volume(), before);
  // The first frame after the fade was asked for, at index fadeStart, is left out. From the next
  // one on, any voice still handed over must be quieter than at the start, including around the
  // moment of the stop.
  for (size_t f = fadeStart + 1; f < device->frames.size(); ++f)
    for (const auto& v : device->frames[f]) EXPECT_LT(v.volume, before) << "a full-volume blip in frame " << f;
  // The device is set for the whole audio system, so the recorder is taken out again before other
  // tests run.
  engine::AudioSystem::UseNullDevice();
}

TEST_F(SoundTest, AFadeWithoutStopLeavesTheSourcePlayingAtItsOldVolume) {
  sound->PlaySoundWithVolume(AudioType::RewardedLoop, 0.8f);
  sound->DoFadeout(AudioType::RewardedLoop, 0, 1);
  // Just past the end of the one-second fade. The volume jumps back to 0.8 and the sound goes on,
  // so a caller who wants silence has to stop it as well.
  hw.StepSeconds(1.1f);
  AudioSource* s = Source(AudioType::RewardedLoop);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_FLOAT_EQ(s->Volume(), 0.8f);
  sound->DoFadeout(AudioType::Confetti, 0, 1);  // nothing holds it: nothing happens
}

TEST_F(SoundTest, TheCurrentTrackChangesOnlyThroughTheMusicCalls) {
  sound->UpdateInGameMusic(AudioType::FashionWeek);
  sound->PlayIngameMusic();
  AudioSource* week = Source(AudioType::FashionWeek);
  ASSERT_TRUE(week && week->IsPlaying());
  // Asking for the current track again acts as a stop, so callers should not repeat this call just
  // to make sure of the track.
  sound->UpdateInGameMusic(AudioType::FashionWeek);  // the same track again stops it
  EXPECT_FALSE(week->IsPlaying());
  // Changes what PlayIngameMusic and StopIngameMusic act on; a separate play call is needed before
  // it is heard.
  sound->UpdateInGameMusic(AudioType::Zephrine);
  EXPECT_EQ(sound->CurrentMusicType(), AudioType::Zephrine);
  EXPECT_EQ(Source(AudioType::Zephrine), nullptr) << "made current, not played";
  sound->PlayIngameMusic();
  EXPECT_TRUE(Source(AudioType::Zephrine)->IsPlaying());
  sound->StopIngameMusic();
  EXPECT_FALSE(Source(AudioType::Zephrine)->IsPlaying());
}

TEST_F(SoundTest, ATypeMissingFromTheListIsLoggedOnEveryLookUp) {
  // A list with the button sound alone, so that looking up any other type fails.
  engine::Resources::RegisterAsset<SoundList>("Tests/ShortSoundList", [] {
    auto list = std::make_unique<SoundList>();
    list->SoundsList.push_back({AudioType::Button, "Sounds/Button", false});
    return list;
  });
  sound->soundList = engine::ResRef<SoundList>("Tests/ShortSoundList");
  sound->PlaySound(AudioType::Button);
  ASSERT_NE(Source(AudioType::Button), nullptr);
  sound->PlaySound(AudioType::Clap);
  sound->StopSound(AudioType::Clap);
  sound->PauseSound(AudioType::Clap);
  sound->DoFadeout(AudioType::Clap, 0, 1);
  // One error for each of the four calls above: play, stop, pause and fade. Failed look-ups are
  // not remembered or silenced.
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "There is no SO for this Type of Audio"), 4);
  // The one source belongs to the button sound; the failed play of the clap added none.
  EXPECT_EQ(sound->PoolSize(), 1u);
}

TEST_F(SoundTest, WithoutASourceTemplateThePlayIsLoggedAndDropped) {
  // Nothing is registered under this path, so no source can be made. The play must end there
  // without putting a null into the pool.
  sound->AudioSourceTemp = engine::ResRef<engine::Template>("Tests/NoSuchTemplate");
  sound->PlaySound(AudioType::Button);
  hw.ExpectLog(LogLevel::Error, "Sound Manger PlaySound Audio Source NULL");
  EXPECT_EQ(sound->PoolSize(), 0u);
}

TEST_F(SoundTest, ASecondManagerRemovesItself) {
  engine::GameObject::Create("Sound2")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance.Get(), sound);
  // Holds without a step, so the second manager is already gone when AddComponent returns and the
  // first stays the Instance.
  EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
}

}  // namespace
}  // namespace pruxa::test
