/*
 * Drives the settings screen the way a player would, by raising button clicks and pointer events,
 * and checks what follows in the static switches, stored preferences, queued events, haptic
 * records and on-screen looks. The fixture registers the UI content, builds the locator and adds
 * an OptimizationManager before a test body runs. Tests then go through Open, Press or DragKnob,
 * and Close. Open steps 30 frames, but the other helpers step none, so a test that waits for a
 * later effect has to step the world itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/Url.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/content/UiContent.h"
#include "game/core/DebugConsoleController.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/device/OptimizationManager.h"
#include "game/services/SettingsManager.h"
#include "game/ui/menu/ContactUsUIController.h"
#include "game/ui/menu/LanguagePageCanvas.h"
#include "game/ui/menu/SettingsToggleButton.h"
#include "game/ui/menu/SettingsUiController.h"
#include "game/ui/base/TranslationManager.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/settings/SettingsFixture.h"

namespace pruxa::test {
namespace {

class SettingsScreenTest : public SettingsWorld {
 protected:
  SettingsScreenTest() {
    RegisterUiContent();
    BuildUiLocator();
    optimization = engine::GameObject::Create("Optimization")->AddComponent<OptimizationManager>();
    hw.Step();
  }
  SettingsUiController* Open() {
    auto* screen = UiLocator::GetUi<SettingsUiController>();
    screen->Show();
    hw.Step(30);
    return screen;
  }
  // Raises the click and steps no frame, so checks right after it see just what the handler did at
  // once. Tests that open the screen again step 30 frames first.
  static void Close(SettingsUiController* screen) { screen->HideButton->onClick.Raise(); }
  static void Press(SettingButtonGroup* group) { group->Button->onClick.Raise(); }
  SettingsToggleButton* Knob(SettingsUiController* screen) {
    return screen->gameObject()->GetComponentInChildren<SettingsToggleButton>(true);
  }
  // Drags the knob by `dx` in one move and lets it go.
  static void DragKnob(SettingsToggleButton* knob, float dx) {
    // One event object serves all three calls: its delta is still at the default on pointer down
    // and is set to dx from the drag onward.
    engine::PointerEventData e;
    knob->OnPointerDown(e);
    e.delta = {dx, 0};
    knob->OnDrag(e);
    knob->OnPointerUp(e);
  }
  // This is a running total, so tests compare it with the sum of the pulses so far and not with
  // those of the last press.
  static size_t Taps() { return engine::Haptics::Recorded().size(); }

  OptimizationManager* optimization = nullptr;
};

TEST_F(SettingsScreenTest, EachSwitchReportsStoresAndRepaints) {
  // The group is found through a captureless lambda because the screen does not exist yet when the
  // table is built. The state is a pointer, so it is read afresh after each press.
  struct Case {
    const char* name;
    SettingButtonGroup* (*group)(SettingsUiController&);
    const char* pref;
    const bool* state;
  } cases[] = {
      {"toggle_taptic_", [](SettingsUiController& s) { return s.HapticButtonGroup.Get(); }, SettingsManager::Haptic,
       &SettingsManager::HapticOn},
      {"toggle_sound_", [](SettingsUiController& s) { return s.SoundButtonGroup.Get(); }, SettingsManager::Sound,
       &SettingsManager::SoundOn},
      {"toggle_music_", [](SettingsUiController& s) { return s.MusicButtonGroup.Get(); }, SettingsManager::Music,
       &SettingsManager::MusicOn},
  };
  SettingsUiController* screen = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingButtonGroup* group = c.group(*screen);
    // The colour is taken while the switch is still on; the second press has to bring back exactly
    // this one.
    const engine::Color onLook = group->ButtonImage->color();
    Press(group);
    EXPECT_FALSE(*c.state);
    // The default of 1 makes a missing entry fail here: just a stored 0 passes.
    EXPECT_EQ(VurnPrefAdapter::GetInt(c.pref, 1), 0);
    EXPECT_EQ(group->ButtonImage->color(), group->ButtonOffColor);
    // Comparing the whole list proves that one press queued one event, such as "toggle_sound_false
    // L1". After the second press both events share the prefix, so just the last one is checked.
    EXPECT_EQ(Events(c.name), (std::vector<std::string>{std::string(c.name) + "false L1"}));
    Press(group);
    EXPECT_TRUE(*c.state);
    EXPECT_EQ(group->ButtonImage->color(), onLook);
    EXPECT_EQ(Events(c.name).back(), std::string(c.name) + "true L1");
  }
}

TEST_F(SettingsScreenTest, TurningOnPulsesTwiceAndTurningOffNever) {
  SettingsUiController* screen = Open();
  Press(screen->SoundButtonGroup.Get());
  hw.StepSeconds(0.5f);
  EXPECT_EQ(Taps(), 0u) << "sound off: no double tap";
  Press(screen->SoundButtonGroup.Get());
  EXPECT_EQ(Taps(), 1u);
  // The first pulse comes with the press itself. At 0.05 s the total is still 1, and by 0.15 s the
  // delayed pulse has made it 2.
  hw.StepSeconds(0.05f);
  EXPECT_EQ(Taps(), 1u) << "the second pulse waits 0.1 s";
  hw.StepSeconds(0.1f);
  EXPECT_EQ(Taps(), 2u);
  // Haptics go off first, so switching music back on must leave the total at 2. The half second
  // outlasts the 0.1 s delay, so a late second pulse would be caught.
  Press(screen->HapticButtonGroup.Get());  // haptics off
  Press(screen->MusicButtonGroup.Get());   // music off
  Press(screen->MusicButtonGroup.Get());   // music on, silently
  hw.StepSeconds(0.5f);
  EXPECT_EQ(Taps(), 2u);
}

// A reopened screen replaces its listeners: one press is one toggle.
TEST_F(SettingsScreenTest, ReopeningKeepsOneListenerPerButton) {
  SettingsUiController* screen = Open();
  Close(screen);
  hw.Step(30);
  screen = Open();
  // With a leftover listener this single press would toggle twice, leaving the sound on and two
  // events in the queue.
  Press(screen->SoundButtonGroup.Get());
  EXPECT_FALSE(SettingsManager::SoundOn);
  EXPECT_EQ(Events("toggle_sound_").size(), 1u);
  screen->PPButton->onClick.Raise();
  EXPECT_EQ(engine::PublisherSdk::PrivacyPolicyDialogs(), 1);
}

TEST_F(SettingsScreenTest, QualityIsReportedAndAppliedOnlyWhenItChanged) {
  SettingsUiController* screen = Open();
  // Nothing was dragged in this first round, so closing must neither queue an event nor ask for
  // the notice.
  Close(screen);
  EXPECT_TRUE(Events("quality_preference_updated").empty());
  EXPECT_FALSE(optimization->NoticeRequested()) << "quality is not re-applied";

  hw.Step(30);
  screen = Open();
  // Letting go at 100 to the left selects preference -1. The close then reports it as
  // "#quality=-1" and sets the level to kStrongestReduction.
  DragKnob(Knob(screen), -100);
  Close(screen);
  EXPECT_EQ(Events("quality_preference_updated"),
            (std::vector<std::string>{"quality_preference_updated L1 #quality=-1"}));
  EXPECT_EQ(optimization->ActiveOptimizationLevel, OptimizationManager::kStrongestReduction);
  EXPECT_TRUE(optimization->NoticeRequested());
}

TEST_F(SettingsScreenTest, KnobSnapsByHowFarItWasLetGo) {
  // The knob has three stops: -200, 0 and 200 stand for preferences -1, 0 and 1. From 0, a move of
  // -80 falls back to 0, while -100 and 95 go on to the next stop. From 200, a move of -150 lets
  // go at 50 and lands on 0.
  struct Case {
    float from, dx;
    float x;
    int preference;
  } cases[] = {
      {0, -100, -200, -1}, {0, -80, 0, 0}, {0, 95, 200, 1}, {0, 400, 200, 1},
      {200, 60, 200, 1},   // past Right the knob stays at Right
      {200, -150, 0, 0},
  };
  SettingsToggleButton* knob = Knob(Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.dx));
    // Placing the knob by hand makes each case independent of where the one before it snapped.
    knob->transform()->SetLocalPosition({c.from, 0, 0});
    DragKnob(knob, c.dx);
    EXPECT_FLOAT_EQ(knob->transform()->LocalPosition().x, c.x);
    // The default of 9 is no valid preference, so an entry that was never written cannot match a
    // case.
    EXPECT_EQ(VurnPrefAdapter::GetInt(SettingsToggleButton::QUALITY_TOGGLE_KEY, 9), c.preference);
    EXPECT_EQ(SettingsToggleButton::GetQualityPreference(), c.preference);
  }
  // A knob outside its range ignores drags and keeps its position until let go.
  knob->transform()->SetLocalPosition({-300, 0, 0});
  engine::PointerEventData e;
  e.delta = {300, 0};
  // Had the drag counted, -300 plus 300 would have put the knob at 0.
  knob->OnDrag(e);
  EXPECT_FLOAT_EQ(knob->transform()->LocalPosition().x, -300);
}

TEST_F(SettingsScreenTest, StoredPreferenceSetsTheKnobAndABadOneBecomesAdaptive) {
  const struct {
    int stored;
    float x;
    int preference;
  } cases[] = {{-1, -200, -1}, {1, 200, 1}, {7, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Statics::ResetAll();  // the knob's cache and the prefs start over
    // The value has to be written after the reset, which clears the preferences, and before
    // AddComponent, because the position is checked without stepping a frame. A stored 7 puts the
    // knob at 0 and is itself overwritten with 0.
    VurnPrefAdapter::SetInt(SettingsToggleButton::QUALITY_TOGGLE_KEY, c.stored);
    auto* knob = engine::GameObject::CreateUi("Knob")->AddComponent<SettingsToggleButton>();
    EXPECT_FLOAT_EQ(knob->transform()->LocalPosition().x, c.x);
    EXPECT_EQ(VurnPrefAdapter::GetInt(SettingsToggleButton::QUALITY_TOGGLE_KEY, 9), c.preference);
  }
}

TEST_F(SettingsScreenTest, CloseRestoresTheTimeScaleOfTheFirstFrame) {
  SettingsUiController* screen = Open();
  // The scale is changed while the screen is open, so a close that merely kept the current value
  // would leave 0.25.
  engine::Time::SetTimeScale(0.25f);
  Close(screen);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SettingsScreenTest, LanguageRowShowsTheShownLanguageByItsOwnNameAndFollowsThePage) {
  TranslationManager::SetLanguage("English");
  // The two language settings differ on purpose, with this one set last. The label reading 中文
  // shows that it follows Localization and not the name given to TranslationManager.
  engine::Localization::SetCurrentLanguage("Chinese");
  SettingsUiController* screen = Open();
  EXPECT_EQ(screen->LanguageText->text(), "中文") << "what the texts are in, by its own name";
  screen->LanguageButton->onClick.Raise();
  hw.Step(30);
  auto* page = UiLocator::GetUi<LanguagePageCanvas>();
  ASSERT_TRUE(page->IsShown());
  TranslationManager::SetLanguage("English");
  // Hiding the page is what refreshes the row; the text is checked without another frame.
  page->Hide();
  EXPECT_EQ(screen->LanguageText->text(), "English");
}

TEST_F(SettingsScreenTest, VersionTextsAndContactMail) {
  VersionStamp::CURRENT_VERSION = "1.3.0";
  VersionStamp::PREVIOUS_VERSION = "1.2.0";
  SettingsUiController* screen = Open();
  EXPECT_EQ(screen->VersionStampComponent->CurrentVersionText->text(), "v1.3.0");
  EXPECT_EQ(screen->VersionStampComponent->PreviousVersionText->text(), "v1.2.0");
  // The launcher is replaced by one that just reports success, so the test reads the address from
  // the Opened record. The size is asserted first because the next line indexes that record.
  engine::Url::SetLauncher([](const std::string&) { return true; });
  auto* contact = screen->gameObject()->GetComponentInChildren<ContactUsUIController>(true);
  ASSERT_NE(contact, nullptr);
  contact->SendButton->onClick.Raise();
  ASSERT_EQ(engine::Url::Opened().size(), 1u);
  EXPECT_NE(engine::Url::Opened()[0].find("subject=Pruxa%20Feedback"), std::string::npos);
}

TEST_F(SettingsScreenTest, SwitchTapsOpenTheConsoleAndClosingStartsTheSequenceOver) {
  // The passing order below shows the numbering: 2 is sound, 3 is music and 1 is haptics. The
  // first attempt goes 2, 1 and breaks off. After reopening, 2, 3 is not yet enough, and the final
  // 1 enables the console. The switches' on or off state plays no part in this check.
  Remote({{"debug_combination_enabled", "true"}, {"debug_combination", "2;3;1"}});
  SettingsUiController* screen = Open();
  Press(screen->SoundButtonGroup.Get());
  Press(screen->HapticButtonGroup.Get());  // wrong
  Close(screen);
  hw.Step(30);
  screen = Open();
  Press(screen->SoundButtonGroup.Get());
  Press(screen->MusicButtonGroup.Get());
  EXPECT_FALSE(DebugConsoleController::ConsoleEnabled);
  Press(screen->HapticButtonGroup.Get());
  EXPECT_TRUE(DebugConsoleController::ConsoleEnabled);
  EXPECT_TRUE(engine::DebugConsole::IsEnabled());
}

}  // namespace
}  // namespace pruxa::test
