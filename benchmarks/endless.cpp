// The endless run on the assembled game scene: one recycle of the stream (time, pooled objects taken and given
// back, allocations), and ten simulated minutes of a run with her carried along the runway at the sped-up pace
// (the multiple of real time is 600 s over the time per iteration), and the board beside it through a climb.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/platform/DebugConsole.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/endless/DifficultyManager.h"
#include "game/modes/league/InGameLeaderboardUIController.h"
#include "game/services/PlayerInfoManager.h"
#include "game/services/RegisterConsoleActions.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Every allocation counted; the replaced pair is malloc and free underneath.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace pruxa;

namespace {

struct RunScene {
  engine::test::HeadlessWorld hw;
  RunScene() {
    const std::string key = "fashion_league_enabled_v" + engine::Application::Version();
    RemoteConfig::GetInstance().Init(R"({"tag":"t","data":{"keys":[")" + key + R"("],"values":["true"]}})");
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    BuildGameWorld(hw.world());
    hw.Step();
    RegisterConsoleActions::Instance->Init();
    engine::DebugConsole::Invoke("Start Endless Run");
    hw.Step();
  }
  ~RunScene() { RemoteConfig::GetInstance().Clear(); }
  static size_t InUse() {
    size_t used = 0;
    for (auto& table : SerializedObjectPoolManager::Instance->serializedObjectPool)
      for (auto& [key, pool] : table.Pool) used += pool.UsedCount();
    return used;
  }
};

void BM_EndlessRecycle(benchmark::State& state) {
  RunScene scene;
  endless::EndlessMapManager& map = *EndlessManager::Instance->EndlessMap();
  double returned = 0, taken = 0, allocations = 0;
  int n = 0;
  for (auto _ : state) {
    // Each difficulty in turn, so every list is drawn from.
    endless::DifficultyManager::UpdateDifficulty(static_cast<endless::Difficulty>(n % 4));
    const size_t freed = map.Slots().front().Objects().size();
    const long before = gAllocations.load();
    map.LoopLevel();
    allocations += static_cast<double>(gAllocations.load() - before);
    returned += static_cast<double>(freed);
    taken += static_cast<double>(map.Slots().back().Objects().size());
    ++n;
  }
  state.counters["returned/recycle"] = returned / n;
  state.counters["taken/recycle"] = taken / n;
  state.counters["allocs/recycle"] = allocations / n;
  state.counters["pooled in use"] = static_cast<double>(RunScene::InUse());
  endless::DifficultyManager::ResetDifficulty();
}

void BM_EndlessTenMinutes(benchmark::State& state) {
  RunScene scene;
  CharacterController& her = *CharacterManager::Instance->CurrentCharacter();
  her.Rigidbody()->SetIsKinematic(true);
  endless::EndlessMapManager& map = *EndlessManager::Instance->EndlessMap();
  const float startZ = map.Slots().front().Parent()->Position().z;
  for (auto _ : state) {
    engine::Vector3 p = her.Position();
    for (int i = 0; i < 60 * 600; ++i) {
      p.z += 12.0f / 60;  // twice the run's start speed
      her.Rigidbody()->SetPosition(p);
      scene.hw.Step();
    }
  }
  state.counters["recycles"] = (map.Slots().front().Parent()->Position().z - startZ) / 20;
  state.counters["pooled in use"] = static_cast<double>(RunScene::InUse());
}

// The board beside the run for a simulated minute of frames in which her score climbs a board of fifty, one rival
// passed about every 1.2 s: time per frame (board update and its tweens with the rest of the scene), allocations
// per frame and per pass.
void BM_EndlessBoardClimb(benchmark::State& state) {
  RunScene scene;
  auto* board = UiLocator::GetUi<InGameLeaderboardUIController>();
  std::vector<LeaderboardEntry> entries;
  for (int i = 0; i < 50; ++i) {
    LeaderboardEntry e;
    e.Rank = i + 1;
    e.Info.Id = i == 49 ? PlayerInfoManager::PlayerId : i;
    e.Info.Name = "Rival " + std::to_string(i + 1);
    e.Score = (50 - i) * 100;
    entries.push_back(e);
  }
  double frames = 0, passes = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board->ShowBoard(entries);
    state.ResumeTiming();
    const long before = gAllocations.load();
    for (int f = 0; f < 60 * 60; ++f) {
      board->UpdatePlayerScore(f * 100 / 72);  // 100 points in 72 frames
      scene.hw.Step();
    }
    allocations += static_cast<double>(gAllocations.load() - before);
    frames += 60 * 60;
    for (const LeaderboardEntry& e : board->Entries())
      if (e.Info.Id == PlayerInfoManager::PlayerId) passes += 50 - e.Rank;
  }
  state.counters["frames"] = frames;
  state.counters["passes"] = passes;
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["us/frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_EndlessBoardClimb)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EndlessRecycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
