/*
 * Runs each table entry in a child process that breaks one world rule and must die printing the
 * entry's text. The world is built inside the death statement, so the parent test process never
 * holds the broken one.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

// A broken world invariant stops the program where it breaks, not frames later where it shows.
TEST(InvariantDeathTest, BrokenInvariantStopsAtItsCause) {
  if (!kAssertsOn) GTEST_SKIP() << "engine assertions are compiled out of this build";
  // This style runs the test binary afresh for the child instead of only forking, which suits a
  // case that spawns a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    void (*breakIt)(test::HeadlessWorld&);
    const char* message;
  };
  const Case cases[] = {
      {"end of a build never begun", [](test::HeadlessWorld& h) { h.world().EndBuild(); }, "build depth would go negative"},
      {"frame stepped from another thread",
       [](test::HeadlessWorld& h) { std::thread([&] { h.world().Step(0.02f); }).join(); },
       "main-thread only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DEATH(
        {
          test::HeadlessWorld h;
          c.breakIt(h);
        },
        c.message);
  }
}

}  // namespace
}  // namespace engine
