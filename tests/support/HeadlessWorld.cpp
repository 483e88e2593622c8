/*
 * Gives a test a world with a manual clock, a fixed random seed, a fixed screen size and a
 * recorded log, and moves it forward frame by frame on request. Other code can register a pair of
 * functions that run around each world's life. The constructor prepares all global state before
 * creating the world, and the destructor undoes it after the world is gone. Input helpers inject
 * pointer events and step, so that each event gets its own frame.
 */
#include "tests/support/HeadlessWorld.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"

namespace engine::test {
namespace {
struct Seam {
  std::function<void()> setUp, tearDown;
};
// A local static is created on first use, so a HeadlessSeam defined as a global in another source
// file can register during static initialization, whatever order the files are initialized in.
std::vector<Seam>& Seams() {
  static std::vector<Seam> seams;
  return seams;
}
}  // namespace

HeadlessSeam::HeadlessSeam(std::function<void()> setUp, std::function<void()> tearDown) {
  Seams().push_back({std::move(setUp), std::move(tearDown)});
}

HeadlessWorld::HeadlessWorld() {
  Statics::ResetAll();
  // Expected errors stay out of the test output; PRUXA_TEST_LOG=1 shows them.
  const char* show = std::getenv("PRUXA_TEST_LOG");
  Log::SetStderrEnabled(show && *show == '1');
  log_ = std::make_unique<LogRecorder>();
  Screen::SetSize(1080, 1920);
  clock_ = std::make_shared<ManualClock>();
  Clock::SetCurrent(clock_);
  Random::InitState(kSeed);
  for (auto& s : Seams())
    if (s.setUp) s.setUp();
  // Created last, so its construction already sees the clock, the seed and whatever the seams
  // installed.
  world_ = std::make_unique<World>();
}

HeadlessWorld::~HeadlessWorld() {
  // The world goes first, while the seams, clock and log its objects may use are still in place.
  // Seams are then undone in reverse order of registration.
  world_.reset();
  for (auto it = Seams().rbegin(); it != Seams().rend(); ++it)
    if (it->tearDown) it->tearDown();
  Statics::ResetAll();
  Dispatcher::Clear();
  Clock::SetCurrent(nullptr);
  log_.reset();
  Log::SetStderrEnabled(true);
}

void HeadlessWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(dt_);
}

// Measures unscaled time, so a changed time scale does not alter the number of frames. The small
// margin absorbs rounding: if the frames so far add up to 0.9999999999, a request for 1 second
// stops there instead of running one more.
void HeadlessWorld::StepSeconds(float seconds) {
  double start = world_->Time().unscaledTime;
  while (world_->Time().unscaledTime - start + 1e-9 < seconds) world_->Step(dt_);
}

bool HeadlessWorld::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    world_->Step(dt_);
  }
  // Tests once more after the last step, so a condition met by the final frame counts, and
  // maxFrames of 0 still tests once.
  return pred();
}

// The limit is real time, not game time, which leaves room for work on other threads to finish.
// Each pass also steps a frame, so game time advances while waiting.
bool HeadlessWorld::PumpUntil(const std::function<bool()>& pred, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Step();
  }
  return true;
}

void HeadlessWorld::Tap(Vector2 at) {
  Input::InjectPointer(PointerType::Down, at);
  Step();
  Input::InjectPointer(PointerType::Up, at);
  Step();
}

void HeadlessWorld::Drag(Vector2 from, Vector2 to, int frames) {
  Input::InjectPointer(PointerType::Down, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // With 4 frames, t is 0.25, 0.5, 0.75 and 1, so the last move lands on the end point before
    // the release. The whole drag takes frames + 2 steps; with 0 frames the loop and its division
    // are skipped.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    Input::InjectPointer(PointerType::Move, Vector2::LerpUnclamped(from, to, t));
    Step();
  }
  Input::InjectPointer(PointerType::Up, to);
  Step();
}

void HeadlessWorld::ExpectLog(LogLevel level, std::string_view text) {
  EXPECT_TRUE(log_->Has(level, text)) << "expected a log line containing \"" << text << "\"; got:\n"
                                      << log_->Dump();
}

}  // namespace engine::test
