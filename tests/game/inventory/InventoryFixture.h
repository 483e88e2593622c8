#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/InventoryDataSo.h"
#include "game/economy/InventoryManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// A headless world with one inventory manager, started and restarted on the same preferences.
class InventoryTest : public ::testing::Test {
 protected:
  using Settings = std::vector<std::pair<std::string, std::string>>;

  // Applies remote settings; every key here is read versioned.
  static void Remote(const Settings& versioned);
  // A new manager (the previous one destroyed, as at a restart) initialized on `data`, or on the packed
  // definitions when none is given.
  InventoryManager& Start(InventoryDataSo* data = nullptr);
  InventoryManager& inventory() { return *manager_; }
  ItemSerializable& Item(ItemId id);
  ModelSerializable& Model(ModelId id);
  int Events(const char* name);
  static void SetGems(int gems);

  engine::test::HeadlessWorld hw;

 private:
  engine::Ref<InventoryManager> manager_;
};

// Definitions and a catalogue written in the test: skins with their owners, other items with their types.
struct TinyInventory {
  struct Item {
    ItemId id;
    ItemType type;
    ModelId owner = ModelId::Empty;
    const char* cost = "gem_100";
    int order = 0;
  };
  std::vector<Item> items;
  std::vector<std::pair<ModelId, std::vector<ItemId>>> models;  // catalogue models with their skin lists
  std::vector<ModelId> modelAssets;                            // models with a definition

  std::unique_ptr<InventoryDataSo> Definitions() const;
  std::string Catalogue() const;
  // The default outfit items, as every real catalogue holds them.
  static std::vector<Item> DefaultOutfit();
};

}  // namespace pruxa::test
