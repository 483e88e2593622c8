// pruxa-kill-rounds: the kill test's long run, outside the suite. Plays ROUNDS launches (1,000 unless given)
// of the built program in one data folder, each SIGKILLed at a seeded point, and prints what it found.
//   build/tests/pruxa-kill-rounds [ROUNDS] [SEED] [FOLDER]   (FOLDER: kept for reading; else a temporary one)
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/app/program/KillRounds.h"
#include "tests/support/TempFolder.h"

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  const engine::test::TempFolder temp("pruxa-kill-rounds");
  const std::string folder = argc > 3 ? argv[3] : temp.String();
  const auto start = std::chrono::steady_clock::now();
  const pruxa::test::KillLaunch launch = pruxa::test::WriteKillLaunch(folder);
  const pruxa::test::KillFigures f =
      pruxa::test::RunKillRounds(PRUXA_PROGRAM, folder + "/data", launch, rounds, seed, &std::cout);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "rounds " << f.rounds << ", killed " << f.killed << ", ran to their end " << f.finished
            << ", levels completed " << f.levelsCompleted << ", saved level " << f.savedLevel
            << ", analytics lines " << f.linesWritten << ", failures " << f.failures.size() << ", " << seconds
            << " s\n";
  for (const auto& failure : f.failures) std::cout << "FAILED " << failure << "\n";
  return f.failures.empty() && f.killed > 0 ? 0 : 1;
}
