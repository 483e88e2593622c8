// Frames per second of the assembled game in the window under the software renderer (Xvfb + llvmpipe) at
// 720x1280, with the layers the program adds: level 1 being played, the heaviest shipped level being played, the
// main menu over the runway and the win screen, each at the lowest and the highest (default) quality level.
// Counters: fps, draw calls and triangles per frame, and a frame profile in milliseconds: the world's update,
// the renderer's scene walk, its draw submission, the interface layers, the wait for GL to finish the frame
// (the software rasteriser's work) and the present.
// PRUXA_BENCH_SHOTS=<folder> keeps a PNG of each case's first measured frame there.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/window/ConsoleOverlay.h"
#include "engine/window/Gl.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PlatformOverlays.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

enum Case { kLevel1, kHeaviest, kMenu, kWin };
const char* const kNames[] = {"level1", "heaviest", "menu", "win"};
constexpr int kPlayFrames = 240;  // a stretch of the run, started again before she reaches its end

// The shipped level with the most objects, 1-based as the level flow counts.
int HeaviestLevel() {
  const auto& levels = pruxa::GameManager::Instance->Levels().Levels;
  size_t best = 0;
  for (size_t i = 1; i < levels.size(); ++i)
    if (levels[i].Objects.size() > levels[best].Objects.size()) best = i;
  return static_cast<int>(best) + 1;
}

// CPU time of every thread of the process (the rasteriser's included), in milliseconds.
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

double Ms(WallClock::time_point a, WallClock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void BM_Game(benchmark::State& state) {
  const Case which = static_cast<Case>(state.range(0));
  const int quality = static_cast<int>(state.range(1));
  test::Xvfb x;
  if (!x.Ready()) {
    state.SkipWithError(x.Why().c_str());
    return;
  }
  Log::SetStderrEnabled(false);
  test::HeadlessWorld hw;
  QualitySettings::SetLevel(quality);
  Window window;
  std::string why;
  if (!window.Open(WindowConfig{}, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  static bool told = false;
  if (!told && (told = true))
    std::fprintf(stderr, "GL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  AddUiPainter(window);  // the layers as the program adds them
  window.AddLayer(std::make_shared<PlatformOverlays>());
  window.AddLayer(std::make_shared<ConsoleOverlay>(window));
  pruxa::BuildGameWorld(hw.world());
  hw.Step();
  int level = 1;
  auto play = [&] {
    pruxa::GameManager::Instance->JumpToLevel(level);
    hw.Step(2);
    pruxa::GameManager::Instance->StartLevel();
    hw.Step();
  };
  switch (which) {
    case kLevel1: play(); break;
    case kHeaviest:
      level = HeaviestLevel();
      play();
      break;
    case kMenu: hw.StepSeconds(0.3f); break;
    case kWin:
      pruxa::IntroManager::Instance->Hide(false);
      hw.StepSeconds(0.3f);
      pruxa::UiLocator::GetUi<pruxa::WinUiController>()->ShowWithoutProgression(10, nullptr);
      hw.StepSeconds(0.5f);
      break;
  }
  const bool playing = which == kLevel1 || which == kHeaviest;
  const char* shots = std::getenv("PRUXA_BENCH_SHOTS");
  bool shot = shots == nullptr;
  double update = 0, walk = 0, submit = 0, layers = 0, gl = 0, present = 0, draws = 0, triangles = 0;
  int64_t frames = 0, played = 0;
  double cpu = 0;
  for (auto _ : state) {
    if (playing && ++played % kPlayFrames == 0) {
      state.PauseTiming();
      play();
      state.ResumeTiming();
    }
    const double cpu0 = ProcessCpuMs();
    const auto t0 = WallClock::now();
    hw.Step();
    const auto t1 = WallClock::now();
    window.Render(hw.world());
    glFinish();  // the software rasteriser's share of the frame
    const auto t2 = WallClock::now();
    if (!shot) {
      shot = true;
      std::filesystem::create_directories(shots);
      window.Screenshot((std::filesystem::path(shots) / (std::string(kNames[which]) + "-q" +
                                                          std::to_string(quality) + ".png")).string());
    }
    const auto t3 = WallClock::now();
    window.Present();
    const auto t4 = WallClock::now();
    cpu += ProcessCpuMs() - cpu0;
    const GlRenderer::FrameStats s = window.Renderer().Stats();
    update += Ms(t0, t1);
    walk += s.walkSeconds * 1e3;
    submit += s.submitSeconds * 1e3;
    layers += s.overlaySeconds * 1e3;
    gl += Ms(t1, t2) - (s.walkSeconds + s.submitSeconds + s.overlaySeconds) * 1e3;
    present += Ms(t3, t4);
    draws += s.meshDraws + s.batchDraws;
    triangles += static_cast<double>(s.triangles);
    ++frames;
  }
  const double n = static_cast<double>(std::max<int64_t>(frames, 1));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = draws / n;
  state.counters["tris"] = triangles / n;
  state.counters["update_ms"] = update / n;
  state.counters["walk_ms"] = walk / n;
  state.counters["submit_ms"] = submit / n;
  state.counters["ui_ms"] = layers / n;
  state.counters["gl_ms"] = gl / n;
  state.counters["present_ms"] = present / n;
  state.counters["cpu_ms"] = cpu / n;  // all threads: what the frame costs the machine, whatever else runs
  state.SetLabel(std::string(kNames[which]) + " " + QualitySettings::Names()[static_cast<size_t>(quality)]);
  QualitySettings::SetLevel(0);
  Log::SetStderrEnabled(true);
}
// Arguments: the case and the quality level (2 "Low", the lowest; 0 "High", the highest and the default).
BENCHMARK(BM_Game)
    ->ArgsProduct({{kLevel1, kHeaviest, kMenu, kWin}, {2, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
