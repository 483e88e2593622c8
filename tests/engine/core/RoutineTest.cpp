/*
 * Runs coroutines on a Host component and steps the world by hand to see in which frame each one
 * resumes. Note stamps every entry with the frame count, so an expected list fixes both the order
 * and the frame. StartRoutine runs a body up to its first wait inside the call; later frames carry
 * it on when its wait is over. The handle it returns stops the routine or tells whether it still
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

class Host : public Component {};

struct RoutineTest : ::testing::Test {
  HeadlessWorld hw;
  std::vector<std::string> log;
  // Declared after hw, so the world exists by the time this initializer creates an object.
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  int64_t Frame() const { return Time::FrameCount(); }
  void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(Frame())); }
};

TEST_F(RoutineTest, StartRunsTheBodyToItsFirstWaitAtOnce) {
  hw.Step();
  // A coroutine lambda reads its captures from the closure object, not from its own frame. The
  // closure therefore needs a name that outlives the routine; calling a temporary lambda here
  // would leave the body with a dangling this after the first wait.
  auto body = [this]() -> Routine {
    Note("a");
    co_await Wait::Frame();
    Note("b");
  };
  host->StartRoutine(body());
  Note("after");
  hw.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a@1", "after@1", "b@2"}));
}

TEST_F(RoutineTest, SecondsWaitsAddUpOverFramesAndAZeroWaitTakesOneFrame) {
  // Started in frame 1, the first wait has 0.3 s in frame 2 and 0.6 s in frame 3, which passes
  // 0.5. The second wait starts there and ends the same way in frame 5. A wait of zero still gives
  // up the rest of its frame.
  hw.SetFrameTime(0.3f);
  hw.Step();  // frame 1
  auto twice = [this]() -> Routine {
    co_await Wait::Seconds(0.5f);
    Note("first");
    co_await Wait::Seconds(0.5f);
    Note("second");
  };
  auto zero = [this]() -> Routine {
    co_await Wait::Seconds(0);
    Note("zero");
  };
  host->StartRoutine(twice());
  host->StartRoutine(zero());
  hw.Step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"zero@2", "first@3", "second@5"}));
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsButNotRealtimeOnes) {
  hw.SetFrameTime(0.25f);
  Time::SetTimeScale(0);
  auto scaled = [this]() -> Routine {
    co_await Wait::Seconds(1);
    Note("scaled");
  };
  auto real = [this]() -> Routine {
    co_await Wait::SecondsRealtime(1);
    Note("real");
  };
  host->StartRoutine(scaled());
  host->StartRoutine(real());
  hw.Step(20);
  // Four frames of 0.25 s make up the real second. The scaled wait gains nothing in any of the 20
  // frames.
  EXPECT_EQ(log, (std::vector<std::string>{"real@4"}));
}

TEST_F(RoutineTest, ParentResumesInThePassItsChildEnds) {
  auto child = [this]() -> Routine {
    co_await Wait::Frame();
    co_await Wait::Frame();
    Note("child end");
  };
  // Captures child by value, so the child's closure lives as long as the parent's.
  auto parent = [this, child]() -> Routine {
    co_await host->StartRoutine(child());
    Note("parent");
  };
  host->StartRoutine(parent());
  hw.Step(3);
  // The child ends in frame 2 and its parent goes on in that same frame, not one later.
  EXPECT_EQ(log, (std::vector<std::string>{"child end@2", "parent@2"}));
}

TEST_F(RoutineTest, DeactivatingTheHostStopsItsRoutinesDisablingAComponentDoesNot) {
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  // The name is a parameter by value, so it is copied into the coroutine's frame and stays valid
  // across waits.
  auto ticker = [this](std::string name) -> Routine {
    for (;;) {
      co_await Wait::Frame();
      Note(name);
    }
  };
  RoutineHandle a = host->StartRoutine(ticker("a"));
  RoutineHandle b = other->StartRoutine(ticker("b"));
  host->gameObject()->SetActive(false);
  other->SetEnabled(false);
  hw.Step(2);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"b@1", "b@2"}));
  RoutineHandle c = host->StartRoutine(ticker("c"));
  // On an inactive object StartRoutine gives back an empty handle and logs a warning.
  EXPECT_FALSE(c);
  hw.ExpectLog(LogLevel::Warning, "Routine couldn't be started because the object is inactive");
}

TEST_F(RoutineTest, DestroyingTheHostComponentStopsItsRoutines) {
  auto ticker = [this]() -> Routine {
    for (;;) {
      co_await Wait::Frame();
      Note("tick");
    }
  };
  RoutineHandle h = host->StartRoutine(ticker());
  // Removes only the component; its object stays active. The log stays empty because the routine
  // is stopped before its first resume.
  Destroy(*host);
  hw.Step(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, StopFromInsideRunsToTheNextWaitAndNeverResumes) {
  RoutineHandle self;
  // self is captured by reference because it is assigned only when StartRoutine returns, after the
  // body has reached its first wait. That wait is needed: a Stop before it would act on an empty
  // handle.
  auto body = [this, &self]() -> Routine {
    co_await Wait::Frame();
    self.Stop();
    Note("still runs");
    co_await Wait::Frame();
    Note("never");
  };
  self = host->StartRoutine(body());
  hw.Step(3);
  EXPECT_FALSE(self.IsRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"still runs@1"}));
}

TEST_F(RoutineTest, StoredWaitReArmsAndAnExceptionEndsOnlyThatRoutine) {
  auto stored = [this]() -> Routine {
    // One wait object awaited twice must wait a full frame each time, hence x in frame 1 and y in
    // frame 2.
    auto one = Wait::Frame();
    co_await one;
    Note("x");
    co_await one;
    Note("y");
  };
  auto throws = [this]() -> Routine {
    co_await Wait::Frame();
    throw std::runtime_error("routine failed");
    Note("unreachable");
  };
  // Started first, so its exception comes before the other routine's turn in frame 1 and would
  // block it if it were not contained.
  host->StartRoutine(throws());
  host->StartRoutine(stored());
  hw.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"x@1", "y@2"}));
  hw.ExpectLog(LogLevel::Error, "routine failed");
}

TEST_F(RoutineTest, UntilWhileFixedStepAndEndOfFrame) {
  bool flag = false;
  auto until = [this, &flag]() -> Routine {
    co_await Wait::Until([&] { return flag; });
    Note("until");
  };
  auto fixed = [this]() -> Routine {
    co_await Wait::FixedStep();
    Note(Time::InFixedStep() ? "fixed(in step)" : "fixed");
    co_await Wait::EndOfFrame();
    Note("end of frame");
  };
  host->StartRoutine(until());
  host->StartRoutine(fixed());
  hw.SetFrameTime(0.02f);
  hw.Step(2);
  // Set between frames 2 and 3, so the condition is first found true in frame 3.
  flag = true;
  hw.Step();
  ASSERT_EQ(log.size(), 3u);
  // Only the start is compared, because the entry differs with whether the routine resumes inside
  // a fixed step.
  EXPECT_EQ(log[0].substr(0, 5), "fixed");
  EXPECT_EQ(log[1], "end of frame@1");
  EXPECT_EQ(log[2], "until@3");
}

}  // namespace
