#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

std::string Key(const char* name, int round) { return std::string(name) + std::to_string(round); }

// One key alone, then a transaction of three; each round is reported once all of it is committed.
[[noreturn]] void WriteRounds(const std::string& file, int first, int report) {
  PlayerPrefs::Open(file);
  for (int round = first; round < first + 100000; ++round) {
    PlayerPrefs::SetInt(Key("single", round), round);
    {
      PlayerPrefs::Transaction t;
      PlayerPrefs::SetInt(Key("gems", round), round);
      PlayerPrefs::SetFloat(Key("bar", round), static_cast<float>(round) + 0.5f);
      PlayerPrefs::SetString(Key("item", round), std::string(200, 'x') + std::to_string(round));
    }
    if (::write(report, &round, sizeof round) != sizeof round) ::_exit(1);
  }
  ::_exit(0);
}

int TransactionKeys(int round) {
  return PlayerPrefs::HasKey(Key("gems", round)) + PlayerPrefs::HasKey(Key("bar", round)) +
         PlayerPrefs::HasKey(Key("item", round));
}

// A child sets preferences until it is killed at a seeded point; after each kill every reported round is
// in the store and every transaction is whole or absent.
TEST(PrefsCrashTest, KilledWriterLosesNoCommittedRound) {
  test::HeadlessWorld h;
  const std::string file = Files::FullPath("prefs.sqlite");
  std::mt19937 rng(20240611);
  constexpr int kRounds = 200;
  int next = 0, kills = 0;
  while (next < kRounds) {
    const int want = std::min(kRounds - next, static_cast<int>(rng() % 25) + 1);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      WriteRounds(file, next, fds[1]);
    }
    ::close(fds[1]);
    bool reported = true;
    for (int got = 0; got < want && reported; ++got) {
      pollfd p{fds[0], POLLIN, 0};
      int round = -1;
      reported = ::poll(&p, 1, 10000) == 1 && ::read(fds[0], &round, sizeof round) == sizeof round;
      EXPECT_TRUE(reported) << "the writer stopped reporting";
      if (reported) {
        EXPECT_EQ(round, next + got);
      }
    }
    for (int i = 0, n = static_cast<int>(rng() % 200); i < n; ++i) ::sched_yield();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    ASSERT_TRUE(reported);
    ++kills;

    PlayerPrefs::Open(file);
    ASSERT_FALSE(PlayerPrefs::OnMemory());
    for (int round = 0; round < next + want; ++round) {
      ASSERT_EQ(PlayerPrefs::GetInt(Key("single", round), -1), round) << "round " << round;
      ASSERT_EQ(PlayerPrefs::GetInt(Key("gems", round), -1), round) << "round " << round;
      ASSERT_EQ(PlayerPrefs::GetFloat(Key("bar", round)), static_cast<float>(round) + 0.5f);
      ASSERT_EQ(PlayerPrefs::GetString(Key("item", round)), std::string(200, 'x') + std::to_string(round));
    }
    // Rounds the child was in when it died: each transaction whole or absent.
    for (int round = next + want; round < next + want + 50; ++round) {
      int keys = TransactionKeys(round);
      ASSERT_TRUE(keys == 0 || keys == 3) << "round " << round << " has " << keys << " of 3 keys";
    }
    PlayerPrefs::UseMemory();
    next += want;
  }
  EXPECT_GT(kills, 1);
}

}  // namespace
}  // namespace engine
