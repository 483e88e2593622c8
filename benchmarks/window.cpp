// Frames per second of the window under the software renderer (Xvfb + llvmpipe) at 720x1280: 500 lit
// primitives with fog, alone and under a full-screen stack of blended overlay quads.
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
#include "engine/render/RenderSettings.h"
#include "engine/window/Gl.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#include "tests/app/window/Xvfb.h"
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

void Scene() {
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
  for (int i = 0; i < 500; ++i) {
    GameObject* g = CreatePrimitive(types[i % 4]);
    g->transform()->SetPosition({static_cast<float>(i % 20) - 10.0f, 0.5f, static_cast<float>(i / 20) * 1.5f});
    g->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    g->GetComponent<MeshRenderer>()->SetSharedMaterial(materials[static_cast<size_t>(i) % materials.size()]);
  }
}

void Frames(benchmark::State& state, bool overlay) {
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
  if (overlay) window.AddLayer(std::make_shared<FullScreenPanels>());
  Scene();
  hw.Step();
  for (auto _ : state) {
    hw.Step();
    window.Render(hw.world());
    window.Present();
    glFinish();  // count the software rasteriser's work in this frame
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = window.Renderer().DrawCalls();
}

void BM_Primitives500(benchmark::State& state) { Frames(state, false); }
void BM_Primitives500FullScreenOverlay(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_Primitives500)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Primitives500FullScreenOverlay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
