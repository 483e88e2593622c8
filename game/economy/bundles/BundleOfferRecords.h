#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace pruxa {

// One queued bundle offer: the pack it shows, the queue whose texts describe it, and the completed levels it
// waits for after the previous offer.
struct BundleOfferSerializable {
  std::string id;
  std::string queueId;
  int unlockLevelCount = 0;
  bool operator==(const BundleOfferSerializable&) const = default;
};
ENGINE_JSON(BundleOfferSerializable, id, queueId, unlockLevelCount)

// The configured queue (only `list` is read from it) and the saved progress, in one record.
struct BundleOfferListSerializable {
  int bundleOfferCounter = 0;
  std::vector<BundleOfferSerializable> list;
};
ENGINE_JSON(BundleOfferListSerializable, bundleOfferCounter, list)

}  // namespace pruxa
