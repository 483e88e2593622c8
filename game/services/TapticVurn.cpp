/*
 * Turns light, medium and heavy taps into vibrations of growing length and strength. The named
 * taps, the double tap and the test component all go through Tap, which makes it the one place
 * where the switch is checked.
 */
#include "game/services/TapticVurn.h"

#include "engine/platform/Haptics.h"

namespace pruxa {

namespace {
// Devices without amplitude control vibrate for the duration only.
void Impact(int milliseconds, int amplitude) {
  if (engine::Haptics::HasAmplitudeControl())
    engine::Haptics::Vibrate(milliseconds, amplitude);
  else
    engine::Haptics::Vibrate(milliseconds);
}
}  // namespace

void TapticVurn::Tap(TapType type) {
  if (!enabled_) return;
  switch (type) {
    // A light tap is 20 ms at amplitude 40; without amplitude control only the 20 ms remains.
    case TapType::Light: Impact(20, 40); break;
    case TapType::Medium: Impact(40, 120); break;
    case TapType::Heavy: Impact(80, 255); break;
  }
}

void TapticVurn::Light() { Tap(TapType::Light); }
void TapticVurn::Medium() { Tap(TapType::Medium); }
void TapticVurn::Heavy() { Tap(TapType::Heavy); }

engine::Routine TapticVurn::DoubleTap(float delay, TapType type) {
  Tap(type);
  co_await engine::Wait::Seconds(delay);
  Tap(type);
}

void TestTapticVurn::Start() { StartRoutine(Pulses()); }

engine::Routine TestTapticVurn::Pulses() {
  for (int i = 0; i < 6; ++i) {
    // No wait before the first pulse, so the six fall at about 0, 0.3, 0.6, 0.9, 1.2 and 1.5 s.
    if (i > 0) co_await engine::Wait::Seconds(0.3f);
    TapticVurn::Light();
  }
}

}  // namespace pruxa
