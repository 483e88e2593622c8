// What one analytics event costs the game on the main thread: the record, its JSON, the signature and the
// hand-off to the web worker.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlatformSettings.h"
#include "game/core/Params.h"
#include "game/core/QuilmCore.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Times QueueEvent alone, then queueing together with processing and dispatching, each on a
// QuilmCore in its own headless world. For the second, Instant replaces the HTTP transport and
// answers 200 inside Send, so no network wait enters the figure.
struct Instant final : engine::HttpTransport {
  void Send(engine::HttpRequest, std::function<void(engine::HttpResponse)> done) override { done({200, "", {}}); }
};

void BM_QueueEvent(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  auto* core = engine::GameObject::Create("Quilm")->AddComponent<pruxa::QuilmCore>();
  pruxa::Params params = pruxa::Params::New().Set("EVENT", "Paris").Set("Score", 120).Set("ratio", 0.75);
  for (auto _ : state) {
    core->QueueEvent("fashion_week_level_completed", 12, &params);
    // Emptying the queue at 256 events with the clock stopped keeps it from growing with the
    // iteration count.
    if (core->Queue().size() >= 256) {
      state.PauseTiming();
      core->ProcessQueues(true);  // offline: lines in the data folder
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_QueueEvent);

void BM_QueueAndPostEvent(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  // Nothing has to listen at this endpoint, since Instant answers the requests itself.
  engine::PlatformSettings::Set(engine::PlatformSettings::kAnalyticsEndpoint, "http://127.0.0.1:9");
  engine::PlatformSettings::Set(engine::PlatformSettings::kAnalyticsGameSecret, "0123456789abcdef");
  engine::Http::SetTransport(std::make_unique<Instant>());
  auto* core = engine::GameObject::Create("Quilm")->AddComponent<pruxa::QuilmCore>();
  pruxa::Params params = pruxa::Params::New().Set("EVENT", "Paris").Set("Score", 120).Set("ratio", 0.75);
  for (auto _ : state) {
    core->QueueEvent("fashion_week_level_completed", 12, &params);
    core->ProcessQueues(true);
    // Drained inside the timed loop, so work handed to the dispatcher counts towards its own
    // iteration instead of piling up.
    engine::Dispatcher::Drain();
  }
  // The transport is set through a static call and would stay in place after this function, so it
  // is cleared for later benchmarks.
  engine::Http::SetTransport(nullptr);
}
BENCHMARK(BM_QueueAndPostEvent);

}  // namespace
