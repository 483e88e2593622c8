#pragma once
#include <vector>

namespace engine {

struct Vibration {
  int milliseconds;
  int amplitude;  // 1..255
};

// One-shot vibrations. This machine has no vibrator: every request is recorded for tests and overlays.
class Haptics {
 public:
  static void Vibrate(int milliseconds, int amplitude = 255);  // amplitude clamped to 1..255
  static bool HasAmplitudeControl();
  static void SetAmplitudeControl(bool supported);
  static const std::vector<Vibration>& Recorded();
  static void Reset();
};

}  // namespace engine
