// Instantiating a 50-object template, and cloning a live 50-object hierarchy, 1,000 copies per batch.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

// Compares two ways to produce the same tree: instantiating a template and cloning a live
// original. Build makes the tree for both, and RunBatches times kCopies calls of the maker it is
// given, then destroys the copies with the clock stopped.
constexpr int kCopies = 1000;

class Piece : public Component {
  ENGINE_TYPE(Piece)
  int value = 0;
  Ref<Piece> next;  // wired inside the hierarchy, so clones remap it
};

class Mover : public Component {
  ENGINE_TYPE(Mover)
  float speed = 1;
  void Update() override { transform()->Translate({0, 0, speed}); }
};

// Root with 7 branches of 7 leaves: 50 objects, 51 components besides transforms.
void Build(GameObject& root) {
  root.AddComponent<Mover>();
  Piece* previous = nullptr;
  for (int b = 0; b < 7; ++b) {
    GameObject* branch = GameObject::Create("Branch" + std::to_string(b), root.transform());
    branch->transform()->SetLocalPosition({static_cast<float>(b), 0, 0});
    for (int l = 0; l < 7; ++l) {
      GameObject* leaf = GameObject::Create("Leaf", branch->transform());
      leaf->transform()->SetLocalPosition({0, static_cast<float>(l), 0});
      Piece* p = leaf->AddComponent<Piece>();
      // Numbers the leaves 0 to 48 across branches: branch 2, leaf 3 gets 17.
      p->value = b * 7 + l;
      // The chain runs on from one branch to the next, so piece 6 points to piece 7 under another
      // parent. The last piece's link is not set.
      if (previous) previous->next = p;
      previous = p;
    }
  }
}

template <class Make>
void RunBatches(benchmark::State& state, test::HeadlessWorld& hw, Make make) {
  GameObject* parent = GameObject::Create("Parent");
  std::vector<GameObject*> copies;
  // Reserved once, and clear keeps the capacity, so growth of the vector never enters the timing.
  copies.reserve(kCopies);
  for (auto _ : state) {
    for (int i = 0; i < kCopies; ++i) copies.push_back(make(parent->transform()));
    state.PauseTiming();
    for (GameObject* c : copies) Destroy(*c);
    copies.clear();
    // Stepping with the clock stopped keeps the clean-up after the destroyed copies out of the
    // next batch.
    hw.Step();
    state.ResumeTiming();
  }
  // The rate counts kCopies per iteration and kInvert turns it into time per copy: a batch of 2 ms
  // shows as 2 microseconds.
  state.counters["per_copy"] = benchmark::Counter(kCopies, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_InstantiateTemplate(benchmark::State& state) {
  test::HeadlessWorld hw;
  Template tpl{"Segment", [](GameObject& root) { Build(root); }};
  RunBatches(state, hw, [&](Transform* parent) { return Instantiate(tpl, parent); });
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMillisecond);

void BM_CloneLiveHierarchy(benchmark::State& state) {
  test::HeadlessWorld hw;
  GameObject* original = GameObject::Create("Segment");
  // Built once before the timing starts, so the loop measures copying alone, including the links
  // between pieces.
  Build(*original);
  RunBatches(state, hw, [&](Transform* parent) { return Instantiate(*original, parent); });
}
BENCHMARK(BM_CloneLiveHierarchy)->Unit(benchmark::kMillisecond);

}  // namespace
