#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace pruxa::test {

// What a run of kill rounds saw.
struct KillFigures {
  int rounds = 0;
  int killed = 0;          // ended by SIGKILL
  int finished = 0;        // ran to their end before the kill point came
  int levelsCompleted = 0; // the saved completed-level count at the end
  int savedLevel = 0;      // the saved level index at the end
  size_t linesWritten = 0; // analytics lines in the offline files at the end
  std::vector<std::string> failures;  // every broken promise, with its round
};

// The launch the rounds repeat: every level is level 1 (so one recording plays each), logs on so the kill
// points can be told apart. Writes the configuration and the recording into `folder`.
struct KillLaunch {
  std::string remoteConfig;
  std::string recording;
};
KillLaunch WriteKillLaunch(const std::string& folder);

// Runs `program --headless` `rounds` times in one data folder, each launch SIGKILLed at a seeded point (a
// level event, an analytics post, a claim, a chest, or a seeded line), and checks after each that the store
// opens whole, the saved progress and wallets never went back, nothing is owned unpaid and every analytics
// line is whole and written once.
KillFigures RunKillRounds(const std::string& program, const std::string& dataDir, const KillLaunch& launch,
                          int rounds, uint32_t seed, std::ostream* progress = nullptr);

}  // namespace pruxa::test
