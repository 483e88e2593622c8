/*
 * Forwards each read and write to the TimeState of the World that is current at the moment of the
 * call. Nothing is cached here, so results follow a change of World.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
// Without a World, calls share one static state, so a value set then stays there and reaches no
// World.
TimeState& T() {
  static TimeState none;
  World* w = World::Current();
  return w ? w->Time() : none;
}
}  // namespace

float Time::DeltaTime() {
  const TimeState& t = T();
  // A fixed step ignores how large the scale is: with a step of 0.02, a scale of 0.5 still gives
  // 0.02, and a scale of 0 gives 0.
  return t.inFixedStep ? t.fixedDeltaTime * (t.timeScale > 0 ? 1.0f : 0.0f) : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float dt) { T().fixedDeltaTime = std::max(dt, 1e-4f); }
float Time::MaximumDeltaTime() { return T().maximumDeltaTime; }
float Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::Now() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::TimeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return T().unscaledTime; }
float Time::FixedTime() { return static_cast<float>(T().fixedTime); }
double Time::RealtimeSinceStartup() { return T().realtime; }
int64_t Time::FrameCount() { return T().frameCount; }
bool Time::InFixedStep() { return T().inFixedStep; }

}  // namespace engine
