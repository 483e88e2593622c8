#pragma once
#include <cstdint>

namespace engine {

// The clock of one World; read through the Time facade.
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 1e-5f;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
  double realtime = 0;  // sum of real frame times, the monotonic source when no clock is injected
};

}  // namespace engine
