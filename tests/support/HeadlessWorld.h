#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "tests/support/LogRecorder.h"

namespace engine::test {

// One service's test seam: set up before each headless world, torn down after it. Later modules register
// theirs (memory preferences, fixed text metrics, null audio, fake address loader, platform stand-ins).
struct HeadlessSeam {
  HeadlessSeam(std::function<void()> setUp, std::function<void()> tearDown);
};

// A fresh World for one test: fixed frame time (1/60 s), 1080x1920 screen, every registered seam, a log
// recorder, and Statics::ResetAll() when it goes.
class HeadlessWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kSeed = 12345;

  HeadlessWorld();
  ~HeadlessWorld();
  HeadlessWorld(const HeadlessWorld&) = delete;
  HeadlessWorld& operator=(const HeadlessWorld&) = delete;

  World& world() { return *world_; }
  ManualClock& clock() { return *clock_; }
  LogRecorder& log() { return *log_; }
  float FrameTime() const { return dt_; }
  void SetFrameTime(float dt) { dt_ = dt; }

  void Step(int frames = 1);
  void StepSeconds(float seconds);  // whole frames until at least `seconds` passed
  // Steps until pred() holds, at most maxFrames; returns whether it held.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
  // Steps until pred() holds, at most `seconds` of wall-clock time; only for tests that wait on real sockets
  // and threads (the loopback servers), where frames alone cannot bound the wait.
  bool PumpUntil(const std::function<bool()>& pred, double seconds = 10);

  // Pointer helpers (pixels, origin bottom-left); each takes frames.
  void Tap(Vector2 at);                          // down this frame, up the next
  void Drag(Vector2 from, Vector2 to, int frames = 10);  // down, `frames` moves, up

  // Fails the current test unless a line of that level containing `text` was logged.
  void ExpectLog(LogLevel level, std::string_view text);

 private:
  std::unique_ptr<LogRecorder> log_;
  std::unique_ptr<World> world_;
  std::shared_ptr<ManualClock> clock_;
  float dt_ = kFrame;
};

}  // namespace engine::test
