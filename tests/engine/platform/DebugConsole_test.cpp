/*
 * Drives the debug console through its static interface: actions and integer variables are
 * registered under a label, then invoked or set by that label. Every registration carries an owner
 * pointer, and removing an owner takes its actions and handlers away together. The second test
 * covers failing actions and the log buffer.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DebugConsole.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine::test {
namespace {

using DebugConsoleTest = PlatformTest;

TEST_F(DebugConsoleTest, OwnersActionsAndVariables) {
  // Only the addresses of these matter: they identify the owners, and their values are never read.
  int o = 0, keeper = 0;
  std::vector<std::string> ran;
  DebugConsole::RegisterAction("Skip Level", [&] { ran.push_back("skip"); }, &o);
  DebugConsole::RegisterAction("Add 100k Gem", [&] { ran.push_back("gem"); }, &o);
  DebugConsole::RegisterAction("Keep", [&] { ran.push_back("keep"); }, &keeper);
  EXPECT_EQ(DebugConsole::Labels(), (std::vector<std::string>{"Skip Level", "Add 100k Gem", "Keep"}));
  EXPECT_TRUE(DebugConsole::Invoke("Add 100k Gem"));
  EXPECT_FALSE(DebugConsole::Invoke("Missing"));

  int seen = 0, seenByKeeper = 0;
  EXPECT_EQ(DebugConsole::RegisterInt("Level to jump", 4, [&](int v) { seen = v; }, &o), 4);
  // The label already exists, so the default of 99 is ignored and the current value 4 comes back,
  // but the new handler is added. One SetInt then reaches both handlers.
  EXPECT_EQ(DebugConsole::RegisterInt("Level to jump", 99, [&](int v) { seenByKeeper = v; }, &keeper), 4);
  EXPECT_TRUE(DebugConsole::SetInt("Level to jump", 9));
  EXPECT_EQ(seen, 9);
  EXPECT_EQ(seenByKeeper, 9);

  DebugConsole::UnregisterAll(&o);
  EXPECT_EQ(DebugConsole::Labels(), std::vector<std::string>{"Keep"});
  EXPECT_TRUE(DebugConsole::SetInt("Level to jump", 10));
  EXPECT_EQ(seen, 9);  // its handler went with its owner; the variable stays
  EXPECT_EQ(seenByKeeper, 10);
  EXPECT_EQ(DebugConsole::GetInt("Level to jump"), 10);
  EXPECT_FALSE(DebugConsole::SetInt("nope", 1));
  EXPECT_EQ(ran, std::vector<std::string>{"gem"});
}

TEST_F(DebugConsoleTest, ThrowingActionIsLoggedAndLogBufferFollowsEnable) {
  int o = 0;
  DebugConsole::RegisterAction("Boom", [] { throw std::runtime_error("boom"); }, &o);
  // The result says that the label was found, not that the action succeeded; the exception ends up
  // in the log instead of reaching the caller.
  EXPECT_TRUE(DebugConsole::Invoke("Boom"));
  hw->ExpectLog(LogLevel::Error, "boom");

  // Only lines logged between enabling and disabling are kept, and they stay readable after the
  // console is disabled.
  Log::Info("before");
  DebugConsole::SetEnabled(true);
  Log::Info("while shown");
  DebugConsole::SetEnabled(false);
  Log::Info("after");
  EXPECT_EQ(DebugConsole::LogLines(), std::vector<std::string>{"while shown"});
}

}  // namespace
}  // namespace engine::test
