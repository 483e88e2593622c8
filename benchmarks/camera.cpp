// One tick of the camera rig following, rotating with and tracking the character's markers, and the heap
// allocations it makes (none expected).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/content/CameraContent.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "tests/support/HeadlessWorld.h"
#include "benchmarks/CountingAllocator.h"


namespace {

using namespace pruxa;

// Times SimpleCameraController::Tick while the character moves forward 0.01 per iteration, and
// reports heap allocations per tick. RigTick builds the scene and runs the loop; the two
// benchmarks differ only in the tracking flag they pass.
void RigTick(benchmark::State& state, bool tracking) {
  engine::test::HeadlessWorld hw;
  engine::GameObject* character = engine::GameObject::Create("Character");
  character->transform()->SetPosition({0, 0.5f, 0});
  AddCameraMarkers(*character);
  engine::GameObject* rigObject = engine::GameObject::Create("Rig");
  engine::GameObject::Create("Camera", rigObject->transform())->AddComponent<engine::Camera>();
  auto* rig = rigObject->AddComponent<SimpleCameraController>();
  // The markers must already be on the character, because both targets are looked up among its
  // children.
  rig->FollowedTarget = character->GetComponentInChildren<CameraFollowTarget>();
  rig->TrackedTarget = character->GetComponentInChildren<CameraTrackTarget>();
  rig->RotateOffsetWithTarget = rig->RotateWithTarget = true;
  rig->IsTracking = tracking;
  rig->TrackOffset = {-4, 10, 0};
  float z = 0;
  // Read after the setup, so building the scene is not counted.
  const long before = allocations.load();
  for (auto _ : state) {
    z += 0.01f;
    character->transform()->SetPosition({0, 0.5f, z});
    rig->Tick();
  }
  // kAvgIterations divides the difference by the iteration count: 500 allocations over 1,000 ticks
  // would show as 0.5.
  state.counters["allocs/tick"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(rig->transform()->Position());
  // The static pointer would otherwise outlast the rig, whose world is destroyed when this
  // function returns.
  SimpleCameraController::Instance = nullptr;
}

void BM_RigTickFollowRotate(benchmark::State& state) { RigTick(state, false); }
void BM_RigTickFollowTrack(benchmark::State& state) { RigTick(state, true); }

}  // namespace

BENCHMARK(BM_RigTickFollowRotate);
BENCHMARK(BM_RigTickFollowTrack);
