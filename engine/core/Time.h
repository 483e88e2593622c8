#pragma once
#include <cstdint>

namespace engine {

// Time of the current World. DeltaTime is capped at MaximumDeltaTime and scaled; UnscaledDeltaTime is the real
// frame time, uncapped, never below 1e-5 s. Inside a fixed step DeltaTime is FixedDeltaTime.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
  static float MaximumDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);  // clamped to >= 0
  static float Now();  // Time.time
  static double TimeAsDouble();
  static float UnscaledTime();
  static double UnscaledTimeAsDouble();
  static float FixedTime();
  static double RealtimeSinceStartup();
  static int64_t FrameCount();
  static bool InFixedStep();
};

}  // namespace engine
