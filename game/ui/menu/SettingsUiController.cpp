/*
 * Runs the settings screen. Each opening repaints the switches from SettingsManager, rewires their
 * buttons and notes the current quality preference; closing compares that note with the preference
 * the knob has saved since and reapplies the optimization only on a change. The three switches
 * share Toggle, which receives the old state, applies the opposite one and repaints. Awake has to
 * run before the first close, because it stores the time scale that closing restores.
 */
#include "game/ui/menu/SettingsUiController.h"

#include "game/ui/menu/TopBarUiController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Culture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/services/Features.h"
#include "game/services/device/OptimizationManager.h"
#include "game/services/SettingsManager.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"
#include "game/ui/menu/LanguagePageCanvas.h"
#include "game/ui/menu/SettingsToggleButton.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/TranslationManager.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {
void PlayButtonSound() {
  Audio::Play(AudioType::Button);
}

// Every opening replaces the button's listeners, so a reused screen keeps none of an earlier one.
void Rewire(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(action));
}
void Rewire(engine::Button* button, SettingsUiController* screen, void (SettingsUiController::*handler)()) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(screen, handler);
}
}  // namespace

void SettingsUiController::Awake() {
  UiController::Awake();
  debugConsoleUnlocker_.emplace();
  if (VersionStamp* stamp = VersionStampComponent.Get()) stamp->UpdateVersionText();
  Rewire(HideButton.Get(), this, &SettingsUiController::OnHide);
  // Read once, when the screen is created; OnHide sets the time scale back to this value at each
  // close.
  timeScale_ = engine::Time::TimeScale();
  // The top bar takes over this label and fills it at once with the level it last showed, so later
  // level changes reach both labels without this screen taking part.
  if (LevelText)
    if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->BindSettingsLevelText(LevelText.Get(), LevelTextRect.Get());
}

void SettingsUiController::Show() {
  InitializeInternal();
  if (engine::Canvas* canvas = GetCanvas()) canvas->SetEnabled(true);
  if (engine::CanvasGroup* group = GetCanvasGroup()) {
    // A fade left from an earlier opening would otherwise run against the new one on the same
    // group.
    fade_.Kill();
    fade_ = engine::Tweens::Fade(*group, 1.0f, 0.2f);
    group->SetBlocksRaycasts(true);
  }
  SetLanguageText();
  // The baseline for OnHide. It must be taken before the player can move the knob, or a change
  // would go unnoticed.
  qualityPreference_ = SettingsToggleButton::GetQualityPreference();
  UiController::Show();
}

void SettingsUiController::InitializeInternal() {
  // Each group is optional, so a layout without one of the switches still gets the others painted
  // and wired.
  if (SettingButtonGroup* haptic = HapticButtonGroup.Get()) {
    haptic->Paint(SettingsManager::HapticOn);
    Rewire(haptic->Button.Get(), this, &SettingsUiController::OnUpdateTaptic);
  }
  if (SettingButtonGroup* sound = SoundButtonGroup.Get()) {
    sound->Paint(SettingsManager::SoundOn);
    Rewire(sound->Button.Get(), this, &SettingsUiController::OnUpdateSound);
  }
  if (SettingButtonGroup* music = MusicButtonGroup.Get()) {
    music->Paint(SettingsManager::MusicOn);
    Rewire(music->Button.Get(), this, &SettingsUiController::OnUpdateMusic);
  }
  Rewire(LanguageButton.Get(), [] {
    if (auto* page = UiLocator::GetUi<LanguagePageCanvas>()) page->Show();
  });
  if (engine::Button* pp = PPButton.Get()) {
    pp->SetInteractable(true);
    Rewire(pp, [] { Features::PrivacyPolicy::ShowPrivacyPolicyDialog(); });
  }
}

// The language the texts are in, by its own name as the language page lists it (the label carries no term).
void SettingsUiController::SetLanguageText() {
  if (engine::Text* text = LanguageText.Get())
    text->SetText(TranslationManager::OwnName(TranslationManager::ShownLanguage()));
}

void SettingsUiController::OnHide() {
  if (debugConsoleUnlocker_) debugConsoleUnlocker_->Reset();
  // A close within the 0.2 s fade-in would otherwise leave the fade raising the alpha of a screen
  // that is being hidden.
  fade_.Kill();
  Hide();
  PlayButtonSound();
  engine::Time::SetTimeScale(timeScale_);
  // The knob saves on release, so this already returns the player's choice. Opened at 0 and left
  // at 1, the code below reports and reapplies; moved to 1 and back to 0, it returns early.
  const int preference = SettingsToggleButton::GetQualityPreference();
  if (preference == qualityPreference_) return;
  // Moves the baseline along, so a second close without a new opening does not report the same
  // change again.
  qualityPreference_ = preference;
  GameManager* game = GameManager::Instance.Get();
  EventUtility::Event(EventName::QUALITY_PREFERENCE_UPDATED, game ? game->GetLoopedLevelPlusOne() : 1,
                      Params::New().Set("quality", preference));
  if (OptimizationManager* optimization = OptimizationManager::Instance.Get())
    optimization->InitializeOptimization(true, true);
}

// `current` is passed by value and stays the state before the tap, even after `activate` has
// changed the setting it was read from.
void SettingsUiController::Toggle(SettingButtonGroup* group, int code, const char* eventFormat, bool current,
                                  void (*activate)(bool)) {
  if (debugConsoleUnlocker_) debugConsoleUnlocker_->Register(code);
  const bool state = !current;
  // With "toggle_sound_" and the sound on, the new state is false and the name becomes
  // "toggle_sound_false"; the lowering only touches the appended "False".
  const std::string name =
      engine::Culture::ToLowerInvariant(std::string(eventFormat) + (state ? "True" : "False"));
  engine::Log::Info(name);
  GameManager* game = GameManager::Instance.Get();
  Quilm::Event(name, game ? game->GetLevelPlusOne() : 1);
  // Applied before the pulse and the click below, so both happen under the new setting, not the
  // one just left.
  activate(state);
  if (state) StartRoutine(TapticVurn::DoubleTap(0.1f, TapType::Light));
  if (group) group->Paint(state);
  PlayButtonSound();
}

void SettingsUiController::OnUpdateTaptic() {
  Toggle(HapticButtonGroup.Get(), kHapticCode, "toggle_taptic_", SettingsManager::HapticOn,
         &SettingsManager::ActivateHaptic);
}

void SettingsUiController::OnUpdateSound() {
  Toggle(SoundButtonGroup.Get(), kSoundCode, "toggle_sound_", SettingsManager::SoundOn,
         &SettingsManager::ActivateSound);
}

void SettingsUiController::OnUpdateMusic() {
  Toggle(MusicButtonGroup.Get(), kMusicCode, "toggle_music_", SettingsManager::MusicOn,
         &SettingsManager::ActivateMusic);
}

}  // namespace pruxa
