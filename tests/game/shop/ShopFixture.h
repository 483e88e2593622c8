/*
 * Builds a small economy for shop tests without the game's own data. StoreRemote packs settings
 * into the remote document, ShopItems turns one list of items into both the definitions and the
 * JSON catalogue, and ShopInventory hands the two to a live InventoryManager. Settings, catalogue
 * included, are stored before the manager initializes. A ShopInventory owns the definitions its
 * manager is pointed at, so it has to stay alive while the manager is in use.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "game/core/RemoteConfig.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/InventoryManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// Remote settings, every key read versioned (its lower-case name).
inline void StoreRemote(const std::vector<std::pair<std::string, std::string>>& versioned) {
  // Keys and values are parallel arrays matched by index, so the loop below must push to both for
  // every setting.
  nlohmann::json doc = {{"tag", "shop"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const auto& [key, value] : versioned) {
    // For example "pets_enabled" is stored as "pets_enabled_v" followed by the running application
    // version.
    doc["data"]["keys"].push_back(key + "_v" + engine::Application::Version());
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// A catalogue written in the test: items with type, rarity, price, order and whether the shared layout has them.
struct ShopItems {
  // The defaults let a row stop after its price; a skin also needs an owner to be listed under a
  // model.
  struct Item {
    ItemId id;
    ItemType type;
    RareType rarity = RareType::CUTE;
    const char* cost = "gem_100";
    bool shared = true;
    int order = 0;
    ModelId owner = ModelId::Empty;
  };
  std::vector<Item> items;
  std::vector<std::pair<ModelId, RoomId>> models{{ModelId::Emma, RoomId::Room_Emma}};

  // Built from the same rows as Catalogue(), so ids and types cannot drift apart between the two.
  std::unique_ptr<InventoryDataSo> Definitions() const {
    auto data = engine::DataAsset::CreateInstance<InventoryDataSo>();
    for (const Item& item : items) {
      ItemSo so;
      so.itemId = item.id;
      so.itemType = item.type;
      so.connectedModel = item.owner;
      so.isExistOnNotSperated = item.shared;
      data->ItemSoList.push_back(so);
    }
    for (const auto& [model, room] : models) data->ModelSoList.push_back({model, room, {}});
    return data;
  }
  std::string Catalogue() const {
    nlohmann::json doc = {{"modelList", nlohmann::json::array()}, {"itemList", nlohmann::json::array()}};
    for (const auto& [model, room] : models) {
      nlohmann::json skins = nlohmann::json::array();
      // A skin is listed under the model that owns it. One without a matching owner appears in the
      // item list alone.
      for (const Item& item : items)
        if (item.type == ItemType::SKIN && item.owner == model) skins.push_back(static_cast<int>(item.id));
      doc["modelList"].push_back({{"modelId", static_cast<int>(model)}, {"modelName", engine::EnumName(model)},
                                  {"skinList", skins}, {"petList", nlohmann::json::array()}});
    }
    for (const Item& item : items)
      doc["itemList"].push_back({{"itemId", static_cast<int>(item.id)}, {"itemName", ""}, {"offerTypeList", {0}},
                                 {"rareType", static_cast<int>(item.rarity)}, {"itemCost", {{"cost", item.cost}}},
                                 {"itemOrderNum", item.order}});
    return doc.dump();
  }
};

// An inventory manager started on `items` with the given remote settings.
struct ShopInventory {
  std::unique_ptr<InventoryDataSo> data;
  InventoryManager* inventory = nullptr;

  ShopInventory(const ShopItems& items, std::vector<std::pair<std::string, std::string>> remote) {
    // The catalogue travels as a remote setting, a JSON text inside the JSON document. `remote` is
    // taken by value so that it can be appended to here.
    remote.emplace_back("inventory_json_p1", items.Catalogue());
    StoreRemote(remote);
    data = items.Definitions();
    inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    // Assigned after the component is added but before Initialize, which builds the inventory.
    inventory->inventoryDataStore.InventoryData = data.get();
    inventory->Initialize();
  }
};

}  // namespace pruxa::test
