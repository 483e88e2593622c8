#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/routine/Routine.h"

namespace pruxa {

// Reports each level's frame rates and duration; its sampling routine runs on the component that owns it.
class FpsController {
 public:
  // The engine reports a frame that took no time as a tiny one; either has no meaningful rate.
  static bool Timed(float unscaledDt) { return unscaledDt > 1e-4f; }
  // A rate read from a single-precision frame time: a steady 60 reads 59.99999, so it is truncated with a margin.
  static float WholeRate(float rate) { return std::floor(rate + 1e-3f); }

  explicit FpsController(engine::Component& host);
  ~FpsController();
  FpsController(const FpsController&) = delete;
  FpsController& operator=(const FpsController&) = delete;

  void Disable();
  void StartFpsSampling();
  void SendLevelSuccessFpsEvent() { SendEvents("success"); }
  void SendLevelFailFpsEvent() { SendEvents("fail"); }
  void SendEvents(const std::string& finishType);

  const std::vector<int16_t>& Samples() const { return _fpsArray; }
  float AverageFps() const { return _averageFps; }
  bool Sampling() const { return _calculateFps; }

 private:
  engine::Routine Sample();

  engine::Ref<engine::Component> host_;
  engine::RoutineHandle routine_;
  engine::Subscriptions subscriptions_;
  float _averageFps = 0;
  std::vector<int16_t> _fpsArray;
  bool _calculateFps = false;
  float _startTime = 0;
};

}  // namespace pruxa
