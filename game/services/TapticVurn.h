#pragma once
#include "engine/core/Enum.h"
#include "engine/routine/Routine.h"

namespace pruxa {

ENGINE_ENUM(TapType, int, Light = 0, Medium = 1, Heavy = 2);

// Haptic impacts, only while the haptics switch is on.
class TapticVurn {
 public:
  static inline bool Enabled = true;

  static void Light();
  static void Medium();
  static void Heavy();
  static void Tap(TapType type);
  // Taps, waits `delay` seconds, taps again; start it on a component.
  static engine::Routine DoubleTap(float delay, TapType type);
};

}  // namespace pruxa
