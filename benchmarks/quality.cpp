// One optimization level change over a scene of reducible components, and a frame of the level's frame-rate report.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "game/core/VurnGameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/device/OptimizationManager.h"
#include "game/services/device/OptimizationObjectGroupComponent.h"
#include "game/ui/menu/SettingsToggleButton.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

// 2,000 object groups, every other one on an inactive object.
void BM_LevelChangeOver2000Components(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  auto* manager = engine::GameObject::Create("Optimization")->AddComponent<OptimizationManager>();
  for (int i = 0; i < 2000; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Scenery");
    auto* group = go->AddComponent<OptimizationObjectGroupComponent>();
    group->OptimizationLevel = 1 + i % 5;
    group->TargetObjectGroups.emplace_back(engine::GameObject::Create("Target", go->transform()));
    if (i % 2) go->SetActive(false);
  }
  hw.Step(3);
  int level = 0;
  for (auto _ : state) {
    level = level == 5 ? 0 : 5;
    manager->OnOptimizationLevelChanged(level, false);
  }
}
BENCHMARK(BM_LevelChangeOver2000Components);

// A world frame while the level's frame rates are sampled.
void BM_FrameWhileSamplingFps(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  VurnPrefAdapter::SetInt(SettingsToggleButton::QUALITY_TOGGLE_KEY, 0);
  engine::GameObject::Create("Optimization")->AddComponent<OptimizationManager>();
  hw.Step(3);
  VurnGameManager::LevelStart();
  hw.StepSeconds(0.2f);
  for (auto _ : state) hw.Step();
}
BENCHMARK(BM_FrameWhileSamplingFps);

}  // namespace
