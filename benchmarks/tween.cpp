// A frame with 10,000 running tweens: bare float tweens and transform moves, against an empty frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

// Steps a world by a sixtieth of a second per iteration with this many tweens running, as bare
// floats, transform moves or members of sequences, and with none as the baseline. Tweens are
// created before the timed loop and loop without end, so the loop measures updating and not
// creation. The float cases write straight into a local vector through captured pointers.
constexpr int kTweens = 10000;

void BM_EmptyFrame(benchmark::State& state) {
  test::HeadlessWorld hw;
  hw.world().System<TweenSystem>();
  for (auto _ : state) hw.world().Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

// Infinite yoyo loops keep every tween running for the whole measurement.
void BM_FloatTweens(benchmark::State& state) {
  test::HeadlessWorld hw;
  std::vector<float> values(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    // The tween's getter and setter keep this raw pointer, so values has its full size from the
    // start and must not be resized while tweens run.
    float* v = &values[i];
    // Durations run from 0.5 s to 1.4999 s, about 30 to 90 frames, which spreads the loop turns
    // over many frames.
    Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.0001f * i)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    hw.world().Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["tweens"] = static_cast<double>(hw.world().System<TweenSystem>().Count());
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_TransformMoves(benchmark::State& state) {
  test::HeadlessWorld hw;
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = GameObject::Create("o")->transform();
    Tweens::LocalMove(*t, Vector3(1, 2, 3), 0.5f + 0.0001f * i).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) hw.world().Step(1.0f / 60.0f);
  state.counters["tweens"] = static_cast<double>(hw.world().System<TweenSystem>().Count());
}
BENCHMARK(BM_TransformMoves)->Unit(benchmark::kMicrosecond);

// Ten tweens in each of 1,000 sequences.
void BM_Sequences(benchmark::State& state) {
  test::HeadlessWorld hw;
  std::vector<float> values(kTweens);
  for (int s = 0; s < kTweens / 10; ++s) {
    Sequence seq = Tweens::NewSequence();
    for (int i = 0; i < 10; ++i) {
      // Each sequence owns a block of ten slots: s = 999, i = 9 gives slot 9999, the last one.
      float* v = &values[s * 10 + i];
      seq.Join(Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f));
    }
    // Looping is set on the sequence; its members have no loops of their own.
    seq.SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    hw.world().Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
