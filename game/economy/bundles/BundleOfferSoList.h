#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// Where each pack's showcase asset lives: the first entry whose key occurs in a pack id names its asset.
struct BundleOfferSoEntry {
  std::string Key;
  std::string Path;
};
ENGINE_JSON(BundleOfferSoEntry, Key, Path)

class BundleOfferSoList : public engine::DataAsset {
  ENGINE_TYPE(BundleOfferSoList)
 public:
  static constexpr const char* kPath = "BundleOffer/BundleOfferSoList";
  std::vector<BundleOfferSoEntry> Bundles;
};
ENGINE_JSON(BundleOfferSoList, Bundles)

}  // namespace pruxa
