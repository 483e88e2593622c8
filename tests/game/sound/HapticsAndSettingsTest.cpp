/*
 * Checks the vibration taps and the settings switches that gate them. Taps are read back from the
 * haptics record, and routines such as the double tap run on a bare host component while the world
 * is stepped. The settings half writes integer preferences, loads or flips the switches, and
 * compares the static flags, the stored values and the moment at which the music event is raised.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/SettingsManager.h"
#include "game/services/TapticVurn.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// A component to run routines on.
class Host : public engine::Component {
  ENGINE_TYPE(Host)
};

class HapticsTest : public ::testing::Test {
 protected:
  static size_t Taps() { return engine::Haptics::Recorded().size(); }
  engine::test::HeadlessWorld hw;
  // Declared after hw because members are initialised in declaration order and this object is
  // created inside that world.
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(HapticsTest, EachStrengthIsItsOneShotVibration) {
  TapticVurn::Light();
  TapticVurn::Medium();
  TapticVurn::Heavy();
  // Bound by reference, so later taps show up in it too: v.back() below is the fourth tap, made
  // without amplitude control.
  const auto& v = engine::Haptics::Recorded();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].milliseconds, 20);
  EXPECT_EQ(v[0].amplitude, 40);
  EXPECT_EQ(v[1].milliseconds, 40);
  EXPECT_EQ(v[1].amplitude, 120);
  EXPECT_EQ(v[2].milliseconds, 80);
  EXPECT_EQ(v[2].amplitude, 255);
  engine::Haptics::SetAmplitudeControl(false);
  TapticVurn::Light();
  EXPECT_EQ(v.back().milliseconds, 20);
  EXPECT_EQ(v.back().amplitude, 255) << "duration only without amplitude control";
}

TEST_F(HapticsTest, TheSwitchSilencesEveryTap) {
  SettingsManager::ActivateHaptic(false);
  TapticVurn::Light();
  TapticVurn::Medium();
  TapticVurn::Heavy();
  host->StartRoutine(TapticVurn::DoubleTap(0.1f, TapType::Light));
  hw.StepSeconds(0.5f);
  EXPECT_EQ(Taps(), 0u);
  SettingsManager::ActivateHaptic(true);
  TapticVurn::Medium();
  EXPECT_EQ(Taps(), 1u);
}

TEST_F(HapticsTest, DoubleTapWaitsItsDelayOfGameTime) {
  host->StartRoutine(TapticVurn::DoubleTap(0.1f, TapType::Heavy));
  EXPECT_EQ(Taps(), 1u) << "the first tap is immediate";
  int frames = 0;
  while (Taps() < 2 && frames < 60) {
    hw.Step();
    ++frames;
  }
  // 0.1 s at 1/60 s a frame: the sixth frame reaches it (float sums may need a seventh).
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 7);
  EXPECT_EQ(engine::Haptics::Recorded().back().amplitude, 255);
  // Half a second more shows that no third tap follows.
  hw.Step(30);
  EXPECT_EQ(Taps(), 2u);
}

TEST_F(HapticsTest, SwitchingOffBetweenTheTapsSilencesOnlyTheSecond) {
  host->StartRoutine(TapticVurn::DoubleTap(0.1f, TapType::Light));
  // Two frames are about 0.03 s, so the first tap is out and the second still waits. The switch is
  // read at the moment of each tap, not once when the routine starts.
  hw.Step(2);
  SettingsManager::ActivateHaptic(false);
  hw.StepSeconds(0.3f);
  EXPECT_EQ(Taps(), 1u);
}

TEST_F(HapticsTest, AnUnknownStrengthDoesNothing) {
  host->StartRoutine(TapticVurn::DoubleTap(0.1f, static_cast<TapType>(7)));
  hw.StepSeconds(0.3f);
  EXPECT_EQ(Taps(), 0u);
}

TEST_F(HapticsTest, TheTestComponentPulsesSixTimesAThirdOfASecondApart) {
  engine::GameObject::Create("Test")->AddComponent<TestTapticVurn>();
  hw.Step();
  EXPECT_EQ(Taps(), 1u);
  hw.StepSeconds(0.31f);
  EXPECT_EQ(Taps(), 2u);
  // Together with the 0.31 s above, 1.61 s have passed since the first tap, enough for five more
  // at gaps of about 0.3 s, the last near 1.5 s.
  hw.StepSeconds(1.3f);
  EXPECT_EQ(Taps(), 6u);
}

class SettingsTest : public ::testing::Test {
 protected:
  engine::test::HeadlessWorld hw;
};

// Marks a preference that is left unwritten. It must differ from the values the rows below really
// store.
constexpr int kAbsent = -1000;
struct Stored {
  int haptic, sound, music;
  bool hapticOn, soundOn, musicOn;
};

class InitializeValueTest : public SettingsTest, public ::testing::WithParamInterface<Stored> {};

TEST_P(InitializeValueTest, ReadsEachSwitchAsOnOnlyForOne) {
  const Stored s = GetParam();
  if (s.haptic != kAbsent) VurnPrefAdapter::SetInt("Haptic", s.haptic);
  if (s.sound != kAbsent) VurnPrefAdapter::SetInt("Sound", s.sound);
  if (s.music != kAbsent) VurnPrefAdapter::SetInt("Music", s.music);
  int raised = 0;
  SettingsManager::MusicIsChanged.Add([&] { ++raised; });
  SettingsManager::InitializeValue();
  EXPECT_EQ(SettingsManager::HapticOn, s.hapticOn);
  EXPECT_EQ(SettingsManager::SoundOn, s.soundOn);
  EXPECT_EQ(SettingsManager::MusicOn, s.musicOn);
  EXPECT_EQ(TapticVurn::IsEnabled(), s.hapticOn);
  EXPECT_EQ(raised, 1);
}

// With nothing stored all three switches come up on. In the last row 2 and -5 both read as off, so
// a switch is on for exactly 1 and not for any nonzero value.
INSTANTIATE_TEST_SUITE_P(Prefs, InitializeValueTest,
                         ::testing::Values(Stored{kAbsent, kAbsent, kAbsent, true, true, true}, Stored{0, 1, 0, false, true, false},
                                           Stored{1, 0, 1, true, false, true}, Stored{2, -5, 1, false, false, true}));

TEST_F(SettingsTest, EachSwitchStoresItselfAndOnlyMusicIsAnnounced) {
  std::vector<int> storedAtRaise;
  SettingsManager::MusicIsChanged.Add([&] { storedAtRaise.push_back(VurnPrefAdapter::GetInt("Music", 1)); });
  SettingsManager::ActivateHaptic(false);
  SettingsManager::ActivateSound(false);
  EXPECT_TRUE(storedAtRaise.empty());
  SettingsManager::ActivateMusic(false);
  // The fallback is the opposite of the expected value, here and in the last check with 0, so a
  // match can only come from what was stored.
  EXPECT_EQ(VurnPrefAdapter::GetInt("Haptic", 1), 0);
  EXPECT_EQ(VurnPrefAdapter::GetInt("Sound", 1), 0);
  EXPECT_EQ(VurnPrefAdapter::GetInt("Music", 1), 0);
  EXPECT_FALSE(TapticVurn::IsEnabled());
  // The event runs before the preference is written.
  EXPECT_EQ(storedAtRaise, std::vector<int>{1});
  SettingsManager::ActivateHaptic(true);
  EXPECT_TRUE(TapticVurn::IsEnabled());
  EXPECT_EQ(VurnPrefAdapter::GetInt("Haptic", 0), 1);
}

}  // namespace
}  // namespace pruxa::test
