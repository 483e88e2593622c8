#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// Addresses set in the editor, each loaded on demand through AssetAddressUtility.
class AssetAddressListSo : public engine::DataAsset {
  ENGINE_TYPE(AssetAddressListSo)
 public:
  std::vector<engine::AssetRef<engine::Object>> Addresses;
};
ENGINE_JSON(AssetAddressListSo, Addresses)

}  // namespace pruxa
