// The built program started as a player starts it, headless: it passes the loader and the splash and builds
// level 1 in the game scene. A real process, bounded by its frame count.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

#include "tests/support/TempFolder.h"

namespace {

struct ProgramRun {
  std::string out;
  int status = -1;
};

ProgramRun RunProgram(const std::string& args) {
  const engine::test::TempFolder dir("pruxa-program");
  const std::string command = std::string(PRUXA_PROGRAM) + " --headless --data-dir " + dir.String() + " " + args + " 2>&1";
  ProgramRun run;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    run.status = ::pclose(pipe);
  }
  return run;
}

TEST(ProgramStart, HeadlessPassesTheLoaderAndTheSplashToLevelOne) {
  const ProgramRun run = RunProgram("--frames 120");
  EXPECT_EQ(run.status, 0) << run.out;
  const size_t loader = run.out.find("loader: open result");
  const size_t level = run.out.find("level event: OnLevelInitialized (level 1");
  ASSERT_NE(loader, std::string::npos) << "the loader never concluded its exchange\n" << run.out;
  ASSERT_NE(level, std::string::npos) << "the game scene never built level 1\n" << run.out;
  EXPECT_LT(loader, level) << "the game scene started before the loader was done";
}

// Every file named on the command line follows one rule: missing, unreadable or a folder, the program says
// which and exits 2 before it plays anything.
TEST(ProgramStart, NamedFilesThatCannotBeReadStopTheRunWithExitTwo) {
  const engine::test::TempFolder dir("pruxa-program-args");
  struct Case {
    std::string args;
    const char* message;
  };
  const Case cases[] = {
      {"--input " + dir.String(), "is a folder"},
      {"--input " + dir.String() + "/missing.jsonl", "cannot read the input file"},
      {"--remote-config " + dir.String() + "/missing.json", "cannot read the remote configuration file"},
      {"--remote-config " + dir.String(), "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun run = RunProgram("--frames 5 " + c.args);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.out;
    EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("level event"), std::string::npos) << "it played on\n" << run.out;
  }
}

}  // namespace
