// The window's start-up to its first frame under the software renderer (Xvfb + llvmpipe) at 720x1280: open the
// window with the UI painter, build the whole game scene, draw and read back the first frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "game/content/GameScene.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace {

void BM_WindowStartToFirstFrame(benchmark::State& state) {
  engine::test::Xvfb x;
  if (!x.Ready()) {
    state.SkipWithError(x.Why().c_str());
    return;
  }
  for (auto _ : state) {
    engine::test::HeadlessWorld hw;
    engine::Window window;
    engine::WindowConfig config;
    config.hidden = true;
    std::string why;
    if (!window.Open(config, &why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    engine::AddUiPainter(window);
    pruxa::BuildGameWorld(hw.world());
    hw.Step();
    window.Render(hw.world());
    int w = 0, h = 0;
    benchmark::DoNotOptimize(window.ReadPixels(&w, &h));  // waits for the frame to be drawn
    window.Close();
  }
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
