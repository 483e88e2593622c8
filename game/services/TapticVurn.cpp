#include "game/services/TapticVurn.h"

#include "engine/core/Statics.h"
#include "engine/platform/Haptics.h"

namespace pruxa {

namespace {
engine::StaticReset reset([] { TapticVurn::Enabled = true; });
}

void TapticVurn::Tap(TapType type) {
  if (!Enabled) return;
  switch (type) {
    case TapType::Light: engine::Haptics::Vibrate(10, 80); break;
    case TapType::Medium: engine::Haptics::Vibrate(20, 160); break;
    case TapType::Heavy: engine::Haptics::Vibrate(35, 255); break;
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

}  // namespace pruxa
