/*
 * Holds the switches as static state, so they are read without an instance; InitializeValue must
 * run before they reflect the stored choices.
 */
#pragma once
#include "engine/core/Event.h"

namespace pruxa {

// The player's three switches, kept in preferences (1 on, 0 off, absent on).
class SettingsManager {
 public:
  // These strings are the storage keys: changing one makes a saved choice read as absent, hence
  // on.
  static constexpr const char* Haptic = "Haptic";
  static constexpr const char* Sound = "Sound";
  static constexpr const char* Music = "Music";

  static inline bool HapticOn = true;
  static inline bool SoundOn = true;
  static inline bool MusicOn = true;
  // Resets only the values in memory; the preferences stay.
  static inline engine::StaticReset resetSwitches_{[] { HapticOn = SoundOn = MusicOn = true; }};
  static inline engine::StaticEvent<> MusicIsChanged;

  static void InitializeValue();
  static void ActivateHaptic(bool state);
  static void ActivateSound(bool state);
  static void ActivateMusic(bool state);
};

}  // namespace pruxa
