// The built program killed at seeded points while it plays, launch after launch in one data folder: nothing
// saved goes back, nothing is owned unpaid, and the store and the analytics files stay whole.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/app/program/KillRounds.h"
#include "tests/support/TempFolder.h"

namespace pruxa::test {
namespace {

// The sanitizer tree runs every launch several times slower: it plays a tenth of the rounds.
#ifdef PRUXA_SANITIZED
constexpr int kRoundsPerSeed = 3;
#else
constexpr int kRoundsPerSeed = 25;
#endif

// Eight data folders of a fixed seed each (one test each, so each stays well inside the test time limit); a
// failing round is found again by its seed.
class ProgramKill : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ProgramKill, KilledLaunchesLoseNothingAndTearNothing) {
  const engine::test::TempFolder dir("pruxa-kill");
  const KillLaunch launch = WriteKillLaunch(dir.String());
  {
    const uint32_t seed = GetParam();
    const std::string data = dir.String() + "/data";
    const KillFigures f = RunKillRounds(PRUXA_PROGRAM, data, launch, kRoundsPerSeed, seed);
    for (const std::string& failure : f.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(f.rounds, kRoundsPerSeed);
    EXPECT_GT(f.killed, 0);
    // Three seeded kills (the sanitizer tree's rounds) can all fall before the first completion.
    if (kRoundsPerSeed >= 10) {
      EXPECT_GT(f.levelsCompleted, 0) << "the launches never completed a level";
    }
    EXPECT_GT(f.linesWritten, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProgramKill, ::testing::Values(11u, 23u, 37u, 53u, 61u, 73u, 89u, 97u));

}  // namespace
}  // namespace pruxa::test
