// What the pack shop costs: building its rows (the shop list parsed against the catalogue, the list reloaded)
// and a fling through them a frame at a time, with the row views the list had to create. The shipped list has
// 11 rows; the larger ones repeat the model packs.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Application.h"
#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/economy/IAPShopManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/packs/ShopRow.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The shipped list with the five model packs repeated `repeats` times.
std::string ShopList(int repeats) {
  nlohmann::json models = nlohmann::json::array({{{"queueId", "featured.zephrine"}}});
  for (int i = 0; i < repeats; ++i)
    for (const char* q : {"bob", "nova", "lyla", "swan", "nina"}) models.push_back({{"queueId", q}});
  nlohmann::json skins = nlohmann::json::array();
  for (int i = 0; i < 5; ++i) skins.push_back({{"id", "s" + std::to_string(i)}, {"skinName", ""}, {"characterName", ""}, {"itemId", 1004}});
  return nlohmann::json{{"iapShopItemModels", models}, {"iapShopItemSkins", skins}}.dump();
}

struct ShopScene {
  explicit ShopScene(int repeats) {
    const std::string v = "_v" + engine::Application::Version();
    nlohmann::json doc = {{"tag", "b"}, {"data", {{"keys", {"iap_shop_data" + v}}, {"values", {ShopList(repeats)}}}}};
    pruxa::RemoteConfig::GetInstance().Init(doc.dump());
    pruxa::BuildGameWorld(hw.world());
    hw.Step();
    shop = pruxa::UiLocator::GetUi<pruxa::IAPShopUiController>();
    shop->Show();
    hw.StepSeconds(0.5f);
  }
  ~ShopScene() { pruxa::RemoteConfig::GetInstance().Clear(); }
  engine::RecyclingList& List() { return *shop->ShopScroller->Scroller; }
  int Views() { return static_cast<int>(List().gameObject()->GetComponentsInChildren<pruxa::ShopRow>(true).size()); }
  engine::test::HeadlessWorld hw;
  pruxa::IAPShopUiController* shop = nullptr;
};

// Building the rows as an opening does: parsed afresh, then the list reloaded from the top.
void BM_PackShopBuildRows(benchmark::State& state) {
  ShopScene scene(static_cast<int>(state.range(0)));
  size_t rows = 0;
  for (auto _ : state) {
    const auto& data = pruxa::IAPShopManager::Instance->GetData();
    scene.shop->ShopScroller->Initialize(data);
    rows = data.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["views"] = scene.Views();
}
BENCHMARK(BM_PackShopBuildRows)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// One frame of a fling: 300 px a frame from top to bottom and back to the top.
void BM_PackShopFling(benchmark::State& state) {
  ShopScene scene(static_cast<int>(state.range(0)));
  engine::RecyclingList& list = scene.List();
  const float size = list.ScrollSize();
  float position = 0;
  for (auto _ : state) {
    position += 300;
    if (position > size) position = 0;
    list.SetScrollPosition(position);
    scene.hw.Step();
  }
  state.counters["rows"] = static_cast<double>(scene.shop->ShopScroller->Rows().size());
  state.counters["views"] = scene.Views();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PackShopFling)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
