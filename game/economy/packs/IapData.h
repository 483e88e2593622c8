#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/core/ResourceTypes.h"

namespace pruxa {

// One entry of a pack: an item, a model or a resource, told apart by the header inside its dotted id.
struct BundleItem {
  std::string bundleItemId;
};
ENGINE_JSON(BundleItem, bundleItemId)

// A pack: a model skin with matching items and resources. Its id is unique over the catalogue.
struct BundlePack {
  std::string bundlePackId;
  std::vector<BundleItem> bundleItemList;
};
ENGINE_JSON(BundlePack, bundlePackId, bundleItemList)

// The packs of one queue, in priority order.
struct BundlePackQueue {
  std::string bundleQueueId;
  std::vector<BundlePack> queueElements;
};
ENGINE_JSON(BundlePackQueue, bundleQueueId, queueElements)

// The pack catalogue, remote or packed with the game.
struct IapData {
  std::vector<BundlePackQueue> bundlePackQueueList;
  std::vector<BundleItem> bundleItemList;  // read and not used
};
ENGINE_JSON(IapData, bundlePackQueueList, bundleItemList)

// The display texts of one queue: the model's name and the localization term of the pack title.
struct BundlePackInfo {
  std::string bundleQueueId;
  std::string name;
  std::string packName;
  float discount = 0;  // read and not used
};
ENGINE_JSON(BundlePackInfo, bundleQueueId, name, packName, discount)

// The gems, tickets or crowns a pack gives.
struct PackResource {
  ResourceTypes type = ResourceTypes::Gem;
  int amount = 0;
  bool operator==(const PackResource&) const = default;
};

}  // namespace pruxa
