#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa {

// The pack shop's model looks: a key found inside pack ids and the path of that model's look.
class ModelListSo : public engine::DataAsset {
  ENGINE_TYPE(ModelListSo)
 public:
  static constexpr const char* kPath = "IAPShop/ModelList";
  struct Entry {
    std::string Key;
    std::string Path;
  };
  std::vector<Entry> Models;
};
ENGINE_JSON(ModelListSo::Entry, Key, Path)
ENGINE_JSON(ModelListSo, Models)

}  // namespace pruxa
