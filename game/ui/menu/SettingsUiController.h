#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DebugConsoleUnlocker.h"
#include "game/ui/menu/SettingButtonGroup.h"
#include "game/ui/base/UiController.h"
#include "game/ui/menu/VersionStamp.h"

namespace pruxa {

// The settings screen: haptics, sound and music switches, the quality knob, the language row, the privacy
// policy, the version texts and the hidden debug-console tap gate.
class SettingsUiController : public UiController {
  ENGINE_TYPE(SettingsUiController)
 public:
  // Gate codes of the three switches.
  static constexpr int kHapticCode = 1, kSoundCode = 2, kMusicCode = 3;

  engine::Ref<engine::Button> HideButton, LanguageButton, PPButton;
  engine::Ref<engine::Text> LanguageText;
  // The copy of the top bar's level text, with its box.
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::RectTransform> LevelTextRect;
  engine::Ref<SettingButtonGroup> HapticButtonGroup, SoundButtonGroup, MusicButtonGroup;
  engine::Ref<VersionStamp> VersionStampComponent;

  void Awake() override;
  using UiController::Show;
  void Show() override;
  // The close button.
  void OnHide();
  void SetLanguageText();

  void OnUpdateTaptic();
  void OnUpdateSound();
  void OnUpdateMusic();

 private:
  void InitializeInternal();
  // Feeds the gate, reports and applies the new state, pulses when it turned on, paints and clicks.
  void Toggle(SettingButtonGroup* group, int code, const char* eventFormat, bool current, void (*activate)(bool));

  std::optional<DebugConsoleUnlocker> debugConsoleUnlocker_;
  float timeScale_ = 1;
  int qualityPreference_ = 0;
  engine::Tween fade_;
};

}  // namespace pruxa
