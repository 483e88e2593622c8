/*
 * Checks the order of work inside one frame and how time advances between frames. A component, a
 * world system, a dispatched post and two routines append to one trace, so a single step yields
 * the whole phase order. The table test counts fixed steps for several frame times and scales,
 * while the others cover posts made during a drain and the clamping of the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/routine/Routine.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// Points at the running test's local vector. The hooks push through it without a null check, so it
// must be set before a frame runs with a probe or trace system in the world.
std::vector<std::string>* g_trace = nullptr;

class PhaseProbe : public Component {
 public:
  void FixedUpdate() override { g_trace->push_back("FixedUpdate"); }
  void Update() override { g_trace->push_back("Update"); }
  void LateUpdate() override { g_trace->push_back("LateUpdate"); }
};

class TraceSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void FrameBegin() override { g_trace->push_back("FrameBegin"); }
  void FixedTweens() override { g_trace->push_back("FixedTweens"); }
  void PhysicsStep() override { g_trace->push_back("PhysicsStep"); }
  void UiEvents() override { g_trace->push_back("UiEvents"); }
  void Tweens() override { g_trace->push_back("Tweens"); }
  void LateTweens() override { g_trace->push_back("LateTweens"); }
  void Animate() override { g_trace->push_back("Animate"); }
  void CanvasUpdate() override { g_trace->push_back("CanvasUpdate"); }
  void Render() override { g_trace->push_back("Render"); }
  void AudioStep() override { g_trace->push_back("AudioStep"); }
};

// The unnamed namespace keeps this type apart from a Counter in another test file.
class Counter : public Component {
 public:
  int fixed = 0;
  void FixedUpdate() override { ++fixed; }
};

TEST(Frame, PhasesRunInTheirOrder) {
  HeadlessWorld hw;
  std::vector<std::string> trace;
  g_trace = &trace;
  hw.world().System<TraceSystem>();
  auto* host = GameObject::Create("probe")->AddComponent<PhaseProbe>();
  hw.Step();  // Start happens here
  // Drops what the first frame logged, so the comparison below covers exactly one frame.
  trace.clear();
  Dispatcher::Post([&] { trace.push_back("Dispatched"); });
  // A coroutine lambda keeps its captures in the closure, not in the coroutine frame. The closure
  // is therefore held in a named local that lives as long as the routine is stepped.
  auto body = [&]() -> Routine {
    for (;;) {
      co_await Wait::Frame();
      trace.push_back("Routine");
    }
  };
  auto end = [&]() -> Routine {
    co_await Wait::EndOfFrame();
    trace.push_back("EndOfFrame");
  };
  // Both routines wait before they push anything, so starting them leaves the trace empty.
  host->StartRoutine(body());
  host->StartRoutine(end());
  hw.SetFrameTime(0.02f);  // exactly one fixed step
  hw.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"FrameBegin", "Dispatched", "FixedUpdate", "FixedTweens", "PhysicsStep",
                                             "UiEvents", "Update", "Routine", "Tweens", "LateUpdate", "LateTweens",
                                             "Animate", "CanvasUpdate", "Render", "AudioStep", "EndOfFrame"}));
  g_trace = nullptr;
}

TEST(Frame, PostsMadeDuringADrainRunAtTheNextFrame) {
  HeadlessWorld hw;
  std::vector<int> order;
  Dispatcher::Post([&] {
    order.push_back(1);
    // Queued behind the post that logs 2, yet it does not join the current drain. A post that
    // keeps posting itself therefore runs once a frame instead of holding one frame forever.
    Dispatcher::Post([&] { order.push_back(3); });
  });
  Dispatcher::Post([&] { order.push_back(2); });
  hw.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  hw.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// One row of the time table. fixedSteps is the total over all frames, while delta and unscaled are
// those of the last frame; frames must be at least 1, because the test steps once before it adds
// the rest.
struct TimeCase {
  const char* name;
  float dt;
  float scale;
  int frames;
  int fixedSteps;
  float delta;
  float unscaled;
};

class TimeTable : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeTable, DeltaCapsScaleAndTheFixedAccumulator) {
  const TimeCase& c = GetParam();
  HeadlessWorld hw;
  auto* counter = GameObject::Create("c")->AddComponent<Counter>();
  Time::SetTimeScale(c.scale);
  hw.SetFrameTime(c.dt);
  hw.Step();  // Start point: the first frame's fixed steps already count
  hw.Step(c.frames - 1);
  EXPECT_EQ(counter->fixed, c.fixedSteps) << c.name;
  EXPECT_FLOAT_EQ(Time::DeltaTime(), c.delta) << c.name;
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.unscaled) << c.name;
}

// With fixed steps of 0.02 s, a frame of 0.05 gives two and leaves 0.01 over. A frame of 1.0 is
// capped to a third of a second, which holds 16 whole steps, while unscaled time keeps the full
// 1.0. Scale 0 stops fixed steps but not unscaled time, and a zero frame time still reports a tiny
// unscaled delta.
INSTANTIATE_TEST_SUITE_P(Frame, TimeTable,
                         ::testing::Values(TimeCase{"dt 0.05", 0.05f, 1, 1, 2, 0.05f, 0.05f},
                                           TimeCase{"dt 1.0 capped", 1.0f, 1, 1, 16, 1.0f / 3.0f, 1.0f},
                                           TimeCase{"scale 0", 0.1f, 0, 10, 0, 0, 0.1f},
                                           TimeCase{"dt 0", 0, 1, 1, 0, 0, 1e-5f}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names may hold only letters, digits and underscores, so "dt
                           // 0.05" becomes dt_0_05; two rows must not end up with the same name.
                           // The cast is there because isalnum is undefined for negative char
                           // values.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(Frame, TimeScaleIsClampedAndUnscaledTimeRunsOn) {
  HeadlessWorld hw;
  Time::SetTimeScale(-2);
  EXPECT_EQ(Time::TimeScale(), 0);
  hw.SetFrameTime(0.5f);
  hw.Step(4);
  EXPECT_FLOAT_EQ(Time::Now(), 0);
  // Four frames of 0.5 s add up in full, although each is longer than the cap on scaled time.
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 2.0f);
  EXPECT_EQ(Time::FrameCount(), 4);
}

}  // namespace
