#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/core/ResourceTypes.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// An amount of one currency.
struct Resource {
  ResourceTypes resourceType = ResourceTypes::Gem;
  int amount = 0;

  // Saves the amount at once into its wallet, which announces the new balance after `completeDelay` seconds.
  void AddResource(float completeDelay) const;
};

// A reward: currency amounts and items. The items are granted by the feature that owns the bundle.
struct Bundle {
  std::string id;
  std::vector<Resource> resources;
  std::vector<ItemId> items;

  // Grants every positive amount in list order.
  void AddBundleResources() const;
};

ENGINE_JSON(Resource, resourceType, amount)
ENGINE_JSON(Bundle, id, resources, items)

}  // namespace pruxa
