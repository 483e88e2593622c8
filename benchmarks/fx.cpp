// One frame of a level's effects: 30 playing particle systems near their maximum and 10 trails on movers.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

void BM_EffectsFrame(benchmark::State& state) {
  test::HeadlessWorld hw;
  for (int i = 0; i < 30; ++i) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    ps->Main().startLifetime = 2.0f;
    ps->Main().maxParticles = 200;
    ps->Emission().rateOverTime = 100.0f;
  }
  std::vector<Transform*> movers;
  for (int i = 0; i < 10; ++i) {
    auto* go = GameObject::Create("Runner");
    go->AddComponent<TrailRenderer>()->SetTime(0.5f);
    movers.push_back(go->transform());
  }
  hw.Step(180);  // systems at their steady count
  float z = 0;
  for (auto _ : state) {
    z += 0.2f;
    for (Transform* t : movers) t->SetPosition({0, 0, z});
    hw.Step();
  }
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

// The same world without effects: what the frame costs anyway.
void BM_EmptyFrame(benchmark::State& state) {
  test::HeadlessWorld hw;
  for (auto _ : state) hw.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
