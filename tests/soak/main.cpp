// pruxa-soak: the level bot plays LEVELS levels (1,000 unless given) of the assembled game scene in one
// headless process (the normal list in order, and from level 60 on a challenge and a fashion week every
// tenth level) and prints, per 100 levels, resident memory, live objects, pooled objects, open file
// descriptors and time per level. Exits 1 when the live objects grow level over level or a level cannot be
// left; a crash ends it with the crash. Not part of ./bench or the suite:
//   cmake --build build --target pruxa-soak && build/tests/pruxa-soak [LEVELS]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/game/LevelBot.h"

namespace {

using pruxa::CustomEventManager;
using pruxa::GameManager;

size_t ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) / 1024;
}

size_t OpenFds() {
  std::error_code ec;
  size_t n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    ++n;
  return n;
}

size_t PooledObjects() {
  pruxa::SerializedObjectPoolManager* pools = pruxa::SerializedObjectPoolManager::Instance.Get();
  if (!pools) return 0;
  size_t n = 0;
  for (const auto& set : pools->serializedObjectPool)
    for (const auto& [key, pool] : set.Pool) n += pool.FreeCount() + pool.UsedCount();
  return n;
}

struct Hundred {
  int won = 0, failed = 0, challenges = 0, weeks = 0, recovered = 0;
  double liveSum = 0;
  size_t liveMax = 0;
  double seconds = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int levels = argc > 1 ? std::atoi(argv[1]) : 1000;
  engine::test::HeadlessWorld hw;
  hw.SetFrameTime(engine::Time::FixedDeltaTime());
  const std::string enabled = "challenge_enabled_v" + engine::Application::Version();
  const nlohmann::json doc = {{"data", {{"keys", {enabled}}, {"values", {"true"}}}}};
  pruxa::RemoteConfig::GetInstance().Init(doc.dump(), "soak");
  pruxa::BuildGameWorld(hw.world());
  hw.Step();
  pruxa::test::LevelBot bot(hw);

  std::printf("%8s %7s %7s %8s %8s %9s %7s %5s %5s %9s\n", "levels", "won", "failed", "special", "rss MB",
              "live avg", "live max", "pool", "fds", "ms/level");
  std::vector<double> liveAverages;
  Hundred h;
  size_t challengeNext = 0, weekNext = 0;
  bool stuck = false;
  for (int n = 1; n <= levels && !stuck; ++n) {
    GameManager& game = *GameManager::Instance;
    const auto start = std::chrono::steady_clock::now();
    // From level 60 (where both are open) every tenth level is a challenge or a fashion-week level, started as
    // its entry screen starts it.
    CustomEventManager* special = nullptr;
    size_t* next = nullptr;
    if (n >= 60 && n % 10 == 0) {
      special = (n / 10) % 2 ? static_cast<CustomEventManager*>(pruxa::ChallengeManager::Instance.Get())
                             : static_cast<CustomEventManager*>(pruxa::FashionWeekManager::Instance.Get());
      next = (n / 10) % 2 ? &challengeNext : &weekNext;
    }
    pruxa::test::LevelRun run;
    if (special && !special->CustomEventProgressList.empty()) {
      auto& record = *special->CustomEventProgressList[(*next)++ % special->CustomEventProgressList.size()];
      game.InitializeLevel(&record, false, false);
      hw.Step();
      run = bot.PlayLevel(record.LevelData);
      ((n / 10) % 2 ? h.challenges : h.weeks) += 1;
    } else {
      run = bot.PlayLevel(game.Levels().Levels[game.GetLoopedLevel()]);
    }
    (run.won ? h.won : h.failed) += 1;
    if (!bot.ContinueToNextLevel()) {
      // A screen the bot cannot leave: the next level is built as the game builds it, and counted.
      ++h.recovered;
      game.InitializeLevel(nullptr, false, false);
      hw.Step();
      if (!bot.ContinueToNextLevel(60)) {
        std::fprintf(stderr, "level %d: stuck on %s\n", n, pruxa::test::LevelBot::ShownScreens().c_str());
        stuck = true;
      }
    }
    h.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    hw.log().Clear();  // the test world keeps every line; a soak keeps none, so memory shows the game alone
    const size_t live = engine::ObjectTable::LiveCount();
    h.liveSum += static_cast<double>(live);
    h.liveMax = std::max(h.liveMax, live);
    if (n % 100 == 0 || n == levels) {
      const int count = (n - 1) % 100 + 1;
      liveAverages.push_back(h.liveSum / count);
      std::printf("%8d %7d %7d %8d %8.1f %9.0f %7zu %5zu %5zu %9.1f\n", n, h.won, h.failed, h.challenges + h.weeks,
                  static_cast<double>(ResidentKb()) / 1024.0, h.liveSum / count, h.liveMax, PooledObjects(), OpenFds(),
                  1000.0 * h.seconds / count);
      std::fflush(stdout);
      h = Hundred{};
    }
  }
  // Live objects measured between levels: after the first hundred (pools filled, every kind of level seen)
  // the average of each hundred must stay within 5% of the second hundred's.
  bool growing = false;
  for (size_t i = 2; i < liveAverages.size(); ++i)
    if (liveAverages[i] > liveAverages[1] * 1.05 + 20) growing = true;
  if (growing) std::fprintf(stderr, "live objects grow level over level\n");
  if (stuck) std::fprintf(stderr, "a level could not be left\n");
  return growing || stuck ? 1 : 0;
}
