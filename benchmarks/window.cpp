// Frames per second of the window under the software renderer (Xvfb + llvmpipe) at 720x1280: 500 lit
// primitives with fog, alone and under a full-screen menu of blended overlay quads.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/Gl.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

// A menu over the whole screen: a dimming backdrop, three full-screen panels and a grid of 60 buttons.
class FullScreenPanels : public WindowLayer {
 public:
  void Draw(GlRenderer& gl, const Viewport&) override {
    GlBatch& b = gl.Batch();
    b.FillRect(Rect(0, 0, 1080, 1920), Color(0, 0, 0, 0.5f));
    for (int i = 0; i < 3; ++i) b.FillRect(Rect(40.0f * i, 60.0f * i, 1080 - 80.0f * i, 1920 - 120.0f * i), Color(0.2f, 0.4f, 0.8f, 0.3f));
    for (int i = 0; i < 60; ++i)
      b.FillRect(Rect(60.0f + (i % 6) * 165, 200.0f + (i / 6) * 160, 150, 140), Color(1, 0.8f, 0.2f, 0.9f));
  }
};

void Scene(int count) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 8, -14});
  cam->transform()->LookAt({0, 0, 12});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->SetEulerAngles({50, -30, 0});
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(10);
  RenderSettings::SetFogEndDistance(60);
  const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                 PrimitiveType::Capsule};
  std::vector<std::shared_ptr<Material>> materials;
  for (int i = 0; i < 8; ++i) {
    materials.push_back(std::make_shared<Material>(std::to_string(i)));
    materials.back()->SetColor(Color(0.2f + 0.1f * i, 0.9f - 0.1f * i, 0.5f, 1));
  }
  for (int i = 0; i < count; ++i) {
    GameObject* g = CreatePrimitive(types[i % 4]);
    g->transform()->SetPosition({static_cast<float>(i % 20) - 10.0f, 0.5f, static_cast<float>(i / 20) * 1.5f});
    g->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    g->GetComponent<MeshRenderer>()->SetSharedMaterial(materials[static_cast<size_t>(i) % materials.size()]);
  }
}

void Frames(benchmark::State& state, int count, int quality, bool overlay) {
  test::Xvfb x;
  if (!x.Ready()) {
    state.SkipWithError(x.Why().c_str());
    return;
  }
  test::HeadlessWorld hw;
  QualitySettings::SetLevel(quality);  // the edge pass only above the lowest level
  Window window;
  std::string why;
  if (!window.Open(WindowConfig{}, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  if (overlay) window.AddLayer(std::make_shared<FullScreenPanels>());
  Scene(count);
  hw.Step();
  for (auto _ : state) {
    hw.Step();
    window.Render(hw.world());
    window.Present();
    glFinish();  // count the software rasteriser's work in this frame
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = window.Renderer().DrawCalls();
  QualitySettings::SetLevel(0);
}

// Arguments: the number of primitives (0 shows what clearing and presenting cost alone) and the quality level
// (0 "High" with the edge pass, 2 "Low" without).
void BM_Primitives(benchmark::State& state) {
  Frames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
}
void BM_PrimitivesUnderFullScreenOverlay(benchmark::State& state) {
  Frames(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
}
BENCHMARK(BM_Primitives)->Args({0, 2})->Args({500, 0})->Args({500, 2})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_PrimitivesUnderFullScreenOverlay)->Args({500, 0})->Args({500, 2})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
