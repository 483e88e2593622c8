// A frame of a scene-sized world against the bare virtual calls it must make.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

int64_t g_sum = 0;

class Idle : public Component {};
class Adder : public Component {
 public:
  void Update() override { g_sum += 1; }
};

// 1,000 objects, 3,000 components, 300 of which override Update.
void BM_WorldFrame(benchmark::State& state) {
  test::HeadlessWorld hw;
  int adders = 0;
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = GameObject::Create("o");
    for (int c = 0; c < 3; ++c) {
      if (c == 0 && adders < 300 && i % 10 < 3) {
        go->AddComponent<Adder>();
        ++adders;
      } else {
        go->AddComponent<Idle>();
      }
    }
  }
  hw.Step();
  for (auto _ : state) {
    hw.world().Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(g_sum);
  }
}
BENCHMARK(BM_WorldFrame);

struct Base {
  virtual ~Base() = default;
  virtual void Update() = 0;
};
struct Plain : Base {
  void Update() override { g_sum += 1; }
};
struct PlainTwo : Base {
  void Update() override { g_sum += 1; }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Base>> items;
  // Two classes and a hidden pointer keep the compiler from folding the calls away.
  for (int i = 0; i < 300; ++i) {
    if (i % 2) items.push_back(std::make_unique<Plain>());
    else items.push_back(std::make_unique<PlainTwo>());
  }
  for (auto _ : state) {
    for (auto& it : items) {
      Base* b = it.get();
      benchmark::DoNotOptimize(b);
      b->Update();
    }
    benchmark::DoNotOptimize(g_sum);
  }
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace
