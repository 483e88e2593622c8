/*
 * Feeds settings to the remote configuration, starts and restarts an inventory manager over
 * preferences that outlive it, and builds small definitions and catalogues that refer to each
 * other by id. Remote comes before Start, which reads the settings, and the item and model lookups
 * need a started manager. Definitions and catalogue are produced separately so that a test can
 * make them disagree.
 */
#include "tests/game/inventory/InventoryFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa::test {

// Keys and values are parallel arrays matched by position, so both get one entry per setting. With
// version 1.2, "release_assets" would be sent as "release_assets_v1.2".
void InventoryTest::Remote(const Settings& versioned) {
  nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const auto& [key, value] : versioned) {
    doc["data"]["keys"].push_back(key + "_v" + engine::Application::Version());
    doc["data"]["values"].push_back(value);
  }
  // A fatal assertion leaves only this helper; the calling test runs on.
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
}

// A restart invalidates each item or model reference taken from the previous manager.
InventoryManager& InventoryTest::Start(InventoryDataSo* data) {
  if (manager_) {
    engine::Destroy(*manager_->gameObject());
    hw.Step();
  }
  engine::GameObject* object = engine::GameObject::Create("InventoryManager");
  manager_ = object->AddComponent<InventoryManager>();
  // Has to happen between adding the component and Initialize, which reads the definitions.
  if (data) manager_->inventoryDataStore.InventoryData = data;
  manager_->Initialize();
  return *manager_;
}

// Throws on a missing item so that a test stops with its name. To check for absence, ask the
// manager directly.
ItemSerializable& InventoryTest::Item(ItemId id) {
  ItemSerializable* item = manager_->GetItem(id);
  if (!item) throw std::runtime_error("no runtime item " + engine::EnumName(id));
  return *item;
}

ModelSerializable& InventoryTest::Model(ModelId id) {
  ModelSerializable* model = manager_->GetModel(id);
  if (!model) throw std::runtime_error("no runtime model " + engine::EnumName(id));
  return *model;
}

// The trailing space keeps a longer event name with the same beginning from counting. The total
// covers the whole log, restarts included.
int InventoryTest::Events(const char* name) {
  return hw.log().Count(engine::LogLevel::Info, std::string("[EVENT] ") + name + " ");
}

void InventoryTest::SetGems(int gems) { VurnPrefAdapter::SetInt(GemManager::GemPrefName, gems); }

std::vector<TinyInventory::Item> TinyInventory::DefaultOutfit() {
  return {{ItemId::ShopItem_13, ItemType::HEELS, ModelId::Empty, "gem_0"},
          {ItemId::ShopItem_000, ItemType::HATS, ModelId::Empty, "gem_0"},
          {ItemId::EmptyBag, ItemType::BAGS, ModelId::Empty, "gem_0"},
          {ItemId::EmptyNecklace, ItemType::NECKLACE, ModelId::Empty, "gem_0"},
          {ItemId::EmptyBracelet, ItemType::BRACELETS, ModelId::Empty, "gem_0"},
          {ItemId::DefaultPet, ItemType::PET, ModelId::Empty, "gem_0"}};
}

std::unique_ptr<InventoryDataSo> TinyInventory::Definitions() const {
  auto data = engine::DataAsset::CreateInstance<InventoryDataSo>();
  // Price and order number are left out here; they reach the manager through the catalogue alone.
  for (const Item& item : items) {
    ItemSo so;
    so.itemId = item.id;
    so.itemType = item.type;
    so.connectedModel = item.owner;
    data->ItemSoList.push_back(so);
  }
  for (ModelId id : modelAssets) data->ModelSoList.push_back({id, RoomId::Default, {}});
  return data;
}

std::string TinyInventory::Catalogue() const {
  // The item's type and owner are not written, so a reader can get them only from the definitions.
  nlohmann::json doc = {{"modelList", nlohmann::json::array()}, {"itemList", nlohmann::json::array()}};
  for (const auto& [id, skins] : models) {
    nlohmann::json skinList = nlohmann::json::array();
    for (ItemId skin : skins) skinList.push_back(static_cast<int>(skin));
    doc["modelList"].push_back({{"modelId", static_cast<int>(id)}, {"modelName", engine::EnumName(id)},
                                {"skinList", skinList}, {"petList", nlohmann::json::array()}});
  }
  for (const Item& item : items)
    doc["itemList"].push_back({{"itemId", static_cast<int>(item.id)}, {"itemName", ""}, {"offerTypeList", {0}},
                               {"rareType", 1}, {"itemCost", {{"cost", item.cost}}}, {"itemOrderNum", item.order}});
  return doc.dump();
}

}  // namespace pruxa::test
