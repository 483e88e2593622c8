/*
 * Loads the three switches from preferences and writes each change back. TapticVurn holds its own
 * copy of the haptic switch, so both paths push it there, while music changes are announced by an
 * event.
 */
#include "game/services/SettingsManager.h"

#include "game/core/VurnPrefAdapter.h"
#include "game/services/TapticVurn.h"
#include "game/ui/menu/VersionStamp.h"

namespace pruxa {

void SettingsManager::InitializeValue() {
  VersionStamp::Initialize();
  HapticOn = VurnPrefAdapter::GetInt(Haptic, 1) == 1;
  SoundOn = VurnPrefAdapter::GetInt(Sound, 1) == 1;
  MusicOn = VurnPrefAdapter::GetInt(Music, 1) == 1;
  TapticVurn::SetEnabled(HapticOn);
  // Raised only after the switches are loaded, so listeners read the stored music value.
  MusicIsChanged.Raise();
}

void SettingsManager::ActivateHaptic(bool state) {
  HapticOn = state;
  TapticVurn::SetEnabled(state);
  VurnPrefAdapter::SetInt(Haptic, state ? 1 : 0);
}

void SettingsManager::ActivateSound(bool state) {
  SoundOn = state;
  VurnPrefAdapter::SetInt(Sound, state ? 1 : 0);
}

void SettingsManager::ActivateMusic(bool state) {
  MusicOn = state;
  // Raised before the preference is written, so listeners must read MusicOn, not the stored value.
  MusicIsChanged.Raise();
  VurnPrefAdapter::SetInt(Music, state ? 1 : 0);
}

}  // namespace pruxa
