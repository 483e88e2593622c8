// One simulated minute of the level bot playing a level that mixes every kind of level object, on the assembled
// game scene, headless: the runway, the podium, the level-end screens and the same level built again. The
// counter x_realtime is simulated seconds per real second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/game/LevelBot.h"

using namespace pruxa;

namespace {

constexpr double kMinute = 60;

// The first level of the list's mixed stretch (after every kind has been introduced).
int MixedLevel(const GameManager& game) {
  const auto& levels = game.Levels().Levels;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].lName == "Level_52") return static_cast<int>(i);
  return static_cast<int>(levels.size()) - 1;
}

void BM_LevelBotMinute(benchmark::State& state) {
  int levels = 0, won = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Log::SetStderrEnabled(false);
    auto hw = std::make_unique<engine::test::HeadlessWorld>();
    BuildGameWorld(hw->world());
    hw->Step();
    GameManager& game = *GameManager::Instance;
    const int mixed = MixedLevel(game);
    test::LevelBot bot(*hw);
    state.ResumeTiming();
    const double start = hw->world().Time().unscaledTime;
    while (hw->world().Time().unscaledTime - start < kMinute) {
      game.JumpToLevel(mixed + 1);
      const test::LevelRun run = bot.PlayLevel(game.Levels().Levels[game.GetLoopedLevel()]);
      ++levels;
      won += run.won ? 1 : 0;
      if (!run.won && !run.failed) break;
      bot.ContinueToNextLevel();
    }
    state.PauseTiming();
    hw.reset();
    state.ResumeTiming();
  }
  state.counters["levels"] = benchmark::Counter(levels, benchmark::Counter::kAvgIterations);
  state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
  state.counters["x_realtime"] = benchmark::Counter(kMinute * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelBotMinute)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
