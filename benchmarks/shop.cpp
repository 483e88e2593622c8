// The shop's card grid flung across a section holding every skin, sprites loading as cards come into view:
// the cost of a frame, the cell views the list ever made (flat once the first pages are pooled), and the cards
// rebound to another item per second.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RecyclingList.h"
#include "game/content/GameScene.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/shop/screen/SectionGridCellView.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopItemController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopSectionData.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace pruxa;

void BM_ShopGridFling(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  UiLocator::GetUi<ModelsPageUiProvider>()->ShowStandard();
  hw.StepSeconds(0.5f);
  SectionGridController* grid = ShopManager::Instance->SectionGrid.Get();
  ShopSectionData section(ItemType::SKIN, RareType::CUTE, SectionGridOfferType::SPECIAL, 0);
  for (ItemSerializable* skin :
       InventoryManager::Instance->GetItemListWhere([](const ItemSerializable& i) { return i.GetItemType() == ItemType::SKIN; }))
    section.AddItemSerializableList(*skin);
  grid->Initialize(InventoryManager::Instance.Get(), &section, false);
  hw.Step();
  engine::RecyclingList* list = grid->SectionGridScroller.Get();
  engine::GameObject* content = list->scrollRect()->Content()->gameObject();
  const auto cellViews = [content] { return content->GetComponentsInChildren<SectionGridCellView>(true).size(); };
  std::map<const ShopItemController*, ItemId> bound;
  const auto rebinds = [&] {
    long changed = 0;
    for (ShopItemController* card : content->GetComponentsInChildren<ShopItemController>(true)) {
      auto [at, added] = bound.try_emplace(card, card->BindingItemId);
      if (!added && at->second != card->BindingItemId) ++changed;
      at->second = card->BindingItemId;
    }
    return changed;
  };
  rebinds();
  const float step = 120;  // a fast fling: 7,200 px a second at 60 frames
  float direction = 1;
  long frames = 0, rebound = 0;
  size_t afterTwoPages = 0;
  for (auto _ : state) {
    float next = list->ScrollPosition() + direction * step;
    if (next > list->ScrollSize() || next < 0) {
      direction = -direction;
      next = list->ScrollPosition() + direction * step;
    }
    list->SetScrollPosition(next);
    hw.Step();
    state.PauseTiming();
    rebound += rebinds();
    if (++frames == 18) afterTwoPages = cellViews();
    state.ResumeTiming();
  }
  state.counters["pages"] = static_cast<double>(grid->GetPageCount());
  state.counters["cellViewsAfterTwoPages"] = static_cast<double>(afterTwoPages);
  state.counters["cellViews"] = static_cast<double>(cellViews());
  state.counters["rebinds"] = benchmark::Counter(static_cast<double>(rebound), benchmark::Counter::kIsRate);
  grid->ResetScrollView();  // the section is this benchmark's
}
BENCHMARK(BM_ShopGridFling)->Unit(benchmark::kMicrosecond);

}  // namespace
