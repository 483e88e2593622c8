// Building level 1 from its record: with warm pools (copies returned and handed out again) and with cold pools
// (every copy destroyed at the clear and made anew, the shipped default).
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/JsonUtility.h"
#include "game/content/LevelContent.h"
#include "tests/game/map/MapFixture.h"

using namespace pruxa;

namespace {

void BuildLevelOne(benchmark::State& state, bool destroyPool) {
  test::MapScene scene;
  scene.Boot([](engine::Transform& root) { return LevelPoolTables(root); },
             [](MapManager& map) { ConfigureMapManager(map); });
  test::StoreRemote({{"destroy_pool", destroyPool ? "true" : "false"}});
  auto list = engine::JsonUtility::FromJson<SerializedLevelList>(
      engine::Resources::Load<engine::TextAsset>("Levels/LevelList")->Text());
  LevelConfig config{list->Levels.front()};
  UserActiveGameState outfit;
  scene.map->SpawnMap(config, outfit, false, false);
  scene.hw.Step();
  for (auto _ : state) {
    scene.map->SpawnMap(config, outfit, false, false);
    state.PauseTiming();
    scene.hw.Step();  // tears down what the clear destroyed
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(config.Level.Objects.size());
}

void BM_BuildLevelOneWarmPools(benchmark::State& state) { BuildLevelOne(state, false); }
void BM_BuildLevelOneColdPools(benchmark::State& state) { BuildLevelOne(state, true); }

}  // namespace

BENCHMARK(BM_BuildLevelOneWarmPools)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildLevelOneColdPools)->Unit(benchmark::kMicrosecond);
