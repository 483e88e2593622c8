// Frames per second of a full-screen UI painted at 720x1280 under the software renderer (Xvfb + llvmpipe):
// a backdrop, a scrolling list of 40 rows clipped to its viewport (icon, label, button with text), a header with
// a rich-text title and a radial timer.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Gl.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

RectTransform* Box(Transform* parent, float x, float y, float w, float h) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateUi("Box", parent)->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, y});
  return rt;
}

Image* Fill(Transform* parent, float x, float y, float w, float h, Color c) {
  Image* i = Box(parent, x, y, w, h)->gameObject()->AddComponent<Image>();
  i->SetColor(c);
  return i;
}

Text* Label(Transform* parent, float x, float y, float w, float h, std::string text, float size) {
  Text* t = Box(parent, x, y, w, h)->gameObject()->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleLeft);
  t->SetText(std::move(text));
  return t;
}

// CPU time of every thread of the process, in milliseconds: what a frame costs the machine, whatever else runs.
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

Image* Menu() {
  GameObject* root = GameObject::CreateUi("Canvas");
  root->AddComponent<Canvas>()->Fit();
  root->AddComponent<CanvasScaler>();
  Transform* c = root->transform();
  Fill(c, 0, 0, 1080, 1920, Color(0.1f, 0.1f, 0.2f, 0.9f));
  Fill(c, 0, 1700, 1080, 220, Color(0.8f, 0.3f, 0.5f, 1));
  Label(c, 40, 1720, 800, 180, "<b>SHOP</b> 商店 <color=#FFD700>1,250</color>", 72);
  Image* timer = Fill(c, 900, 1740, 140, 140, Color(1, 1, 1, 0.8f));
  timer->SetType(ImageType::Filled);
  RectTransform* view = Box(c, 40, 100, 1000, 1560);
  view->gameObject()->AddComponent<RectMask2D>();
  for (int i = 0; i < 40; ++i) {
    const float y = 1560 - 150.0f * static_cast<float>(i + 1);  // half the rows lie below the viewport
    Fill(view, 0, y, 1000, 140, Color(0.95f, 0.95f, 0.9f, 1));
    Fill(view, 20, y + 20, 100, 100, Color(0.2f, 0.6f, 1, 1));
    std::string name = "Item ";  // appended, not added: g++ 12 misreads the sum
    name += std::to_string(i + 1);
    name += " 物品";
    Label(view, 140, y, 560, 140, name, 44);
    Fill(view, 720, y + 25, 260, 90, Color(0.2f, 0.8f, 0.3f, 1));
    Label(view, 740, y + 25, 220, 90, std::to_string(100 * (i + 1)), 48);
  }
  return timer;
}

void BM_FullScreenUi(benchmark::State& state) {
  test::Xvfb x;
  if (!x.Ready()) {
    state.SkipWithError(x.Why().c_str());
    return;
  }
  test::HeadlessWorld hw;
  Window window;
  std::string why;
  if (!window.Open(WindowConfig{}, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  AddUiPainter(window);
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  Image* timer = Menu();
  hw.Step();
  int frame = 0;
  double draws = 0, painter = 0;
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    timer->SetFillAmount(static_cast<float>(frame++ % 120) / 120.0f);  // a new radial mask every frame
    hw.Step();
    window.Render(hw.world());
    window.Present();
    glFinish();  // count the software rasteriser's work in this frame
    draws += window.Renderer().Stats().batchDraws;
    painter += window.Renderer().Stats().overlaySeconds * 1e3;
  }
  const double n = static_cast<double>(std::max<int64_t>(frame, 1));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = draws / n;
  state.counters["painter_ms"] = painter / n;        // the painter's CPU time in the frame
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / n;  // every thread, the rasteriser's included
}
BENCHMARK(BM_FullScreenUi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
