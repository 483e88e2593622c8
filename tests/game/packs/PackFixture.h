/*
 * Builds a headless world holding an inventory and a pack catalogue for the pack tests. Remote
 * settings are stored first, then the inventory is initialized, then the catalogue is created. The
 * remote configuration is shared between worlds, so the destructor clears it.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/RemoteConfig.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/packs/PurchaseManager.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The packed inventory and pack catalogue, with remote settings given before the catalogue loads.
struct PackWorld {
  engine::test::HeadlessWorld hw;
  InventoryManager* inventory = nullptr;
  PurchaseManager* catalogue = nullptr;

  explicit PackWorld(const std::vector<std::pair<std::string, std::string>>& remote = {}) {
    StoreRemote(remote);
    inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    inventory->Initialize();
    catalogue = engine::GameObject::Create("PurchaseManager")->AddComponent<PurchaseManager>();
  }
  ~PackWorld() { RemoteConfig::GetInstance().Clear(); }
  // Throws for an id the inventory lacks, so a mistyped setup stops the test instead of
  // dereferencing null.
  ItemSerializable& Item(ItemId id) {
    ItemSerializable* item = inventory->GetItem(id);
    if (!item) throw std::runtime_error("no runtime item " + engine::EnumName(id));
    return *item;
  }
  // Goes through Item, so owning an unknown id throws too.
  void Own(ItemId id) { Item(id).Unlock(true, false, false, -1); }
};

}  // namespace pruxa::test
