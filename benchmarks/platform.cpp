// Costs the analytics path pays per post: the request signature and the hop of an answer to the main thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Dispatcher.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Http.h"

namespace {

void BM_SignBody(benchmark::State& state) {
  std::string body(static_cast<size_t>(state.range(0)), 'x');
  const std::string secret = "0123456789abcdef0123456789abcdef";
  for (auto _ : state) benchmark::DoNotOptimize(engine::Crypto::Hex(engine::Crypto::HmacSha256(secret, body)));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignBody)->Arg(256)->Arg(1024)->Arg(16 * 1024);

struct Instant final : engine::HttpTransport {
  void Send(engine::HttpRequest, std::function<void(engine::HttpResponse)> done) override { done({200, "ok", {}}); }
};

// Send through a transport that answers at once, then drain: the engine's own overhead per request.
void BM_HttpRoundTripThroughDispatcher(benchmark::State& state) {
  engine::Http::SetTransport(std::make_unique<Instant>());
  int answered = 0;
  for (auto _ : state) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = "http://127.0.0.1/v2/event";
    request.body = std::string(512, 'x');
    engine::Http::Send(std::move(request), [&](const engine::HttpResponse&) { ++answered; });
    engine::Dispatcher::Drain();
  }
  benchmark::DoNotOptimize(answered);
  engine::Http::SetTransport(nullptr);
}
BENCHMARK(BM_HttpRoundTripThroughDispatcher);

}  // namespace
