#pragma once
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"

namespace pruxa {

ENGINE_ENUM(TapType, int, Light = 0, Medium = 1, Heavy = 2);

// Haptic impacts, only while the haptics switch is on.
class TapticVurn {
 public:
  static void Initialize() {}
  static bool IsEnabled() { return enabled_; }
  static void SetEnabled(bool value) { enabled_ = value; }

  static void Light();
  static void Medium();
  static void Heavy();
  static void Tap(TapType type);
  // Taps, waits `delay` seconds of game time, taps again; each tap checks the switch when it happens.
  static engine::Routine DoubleTap(float delay, TapType type);

 private:
  static inline bool enabled_ = true;
  static inline engine::StaticReset resetEnabled_{[] { enabled_ = true; }};
};

// Six light impacts 0.3 s apart when it first runs, to feel the device's haptics.
class TestTapticVurn : public engine::Component {
  ENGINE_TYPE(TestTapticVurn)
 public:
  void Start() override;

 private:
  engine::Routine Pulses();
};

}  // namespace pruxa
