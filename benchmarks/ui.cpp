// The UI's share of a frame: canvas update and pointer raycasts over a screen-sized canvas in a busy scene.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

// 20 panels of 10 buttons (image + label) in vertical groups, and `scene` plain 3D objects beside them.
void Build(int scene) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* root = GameObject::CreateUi("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  root->AddComponent<GraphicRaycaster>();
  for (int p = 0; p < 20; ++p) {
    GameObject* panel = GameObject::CreateUi("Panel", root->transform());
    // The cast is unchecked and relies on CreateUi giving its objects a RectTransform. No position
    // is set and the canvas has no layout group, so the 20 panels share one default place and
    // overlap.
    static_cast<RectTransform*>(panel->transform())->SetSizeDelta({1000, 1800});
    panel->AddComponent<Image>();
    panel->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    for (int b = 0; b < 10; ++b) {
      GameObject* button = GameObject::CreateUi("Button", panel->transform());
      button->AddComponent<Image>();
      button->AddComponent<Button>();
      // With its label, each button brings two graphics, so the canvas holds 20 panel images, 200
      // button images and 200 texts.
      GameObject* label = GameObject::CreateUi("Label", button->transform());
      label->AddComponent<Text>()->SetText("BUTTON " + std::to_string(b));
    }
  }
  // These have no canvas parent and no UI component, so they enlarge the scene without enlarging
  // the interface.
  for (int i = 0; i < scene; ++i) GameObject::Create("Prop");
}

void BM_UiFrame(benchmark::State& state) {
  test::HeadlessWorld hw;
  // The argument is the number of props: comparing 0 with 2000 shows what unrelated objects add to
  // the frame.
  Build(static_cast<int>(state.range(0)));
  hw.Step();
  for (auto _ : state) hw.world().Step(1.0f / 60.0f);
}
BENCHMARK(BM_UiFrame)->Arg(0)->Arg(2000);

void BM_RaycastAll(benchmark::State& state) {
  test::HeadlessWorld hw;
  Build(0);
  // Runs a first frame before timing, so start-up work for the new canvas stays out of the loop.
  hw.Step();
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    // The point is the middle of a 1080x1920 area, where the overlapping panels give the raycast
    // many candidates.
    UiSystem::Current()->RaycastAll({540, 960}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_RaycastAll);

}  // namespace
