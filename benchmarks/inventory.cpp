// The inventory's start with every item and model saved, and the save of one item.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryRemoteReader.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using namespace pruxa;

namespace {

// A headless world whose preference file holds a record for every item and model.
struct SavedInventory {
  engine::test::TempFolder folder{"pruxa-bench"};
  engine::test::HeadlessWorld hw;
  std::string file = (folder / "prefs.sqlite").string();
  engine::GameObject* object = nullptr;

  SavedInventory() {
    engine::PlayerPrefs::Open(file);
    InventoryManager& inv = Start();
    engine::PlayerPrefs::Transaction all;
    inv.ApplyOperationToItems([](ItemSerializable& item) { item.Unlock(true, false, true, -1); });
    inv.ApplyOperationToModels([](ModelSerializable& model) { model.SetModelLevel(2, true); });
  }
  InventoryManager& Start() {
    if (object) {
      engine::Destroy(*object);
      hw.Step();
    }
    object = engine::GameObject::Create("InventoryManager");
    InventoryManager* inv = object->AddComponent<InventoryManager>();
    inv->Initialize();
    return *inv;
  }
};

void BM_InventoryStartFromOpenPrefs(benchmark::State& state) {
  SavedInventory saved;
  for (auto _ : state) benchmark::DoNotOptimize(saved.Start().GetItemList().size());
}
BENCHMARK(BM_InventoryStartFromOpenPrefs)->Unit(benchmark::kMillisecond);

// The whole cold start: the preference file opened and the definitions and catalogue read from their files.
void BM_InventoryStartFromFiles(benchmark::State& state) {
  SavedInventory saved;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Resources::UnloadAsset(*engine::Resources::Load<InventoryDataSo>(InventoryDataSo::kPath));
    engine::Resources::UnloadAsset(*engine::Resources::Load<engine::TextAsset>(InventoryRemoteReader::kLocalPath));
    engine::PlayerPrefs::UseMemory();
    state.ResumeTiming();
    engine::PlayerPrefs::Open(saved.file);
    benchmark::DoNotOptimize(saved.Start().GetItemList().size());
  }
}
BENCHMARK(BM_InventoryStartFromFiles)->Unit(benchmark::kMillisecond);

void BM_SaveOneItem(benchmark::State& state) {
  SavedInventory saved;
  ItemSerializable* item = InventoryManager::Instance->GetItem(ItemId::ShopItem_15);
  int count = 0;
  for (auto _ : state) item->SetAdCount(++count, true);
}
BENCHMARK(BM_SaveOneItem)->Unit(benchmark::kMicrosecond);

}  // namespace
