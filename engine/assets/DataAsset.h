#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Base of typed records authored as JSON files in assets/ and shared by every holder once loaded.
class DataAsset : public Object {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset&) = default;
  // Assigning a record copies its fields, never the object's identity (id, slot, name), so a JSON read can
  // fill a copy and assign it back.
  DataAsset& operator=(const DataAsset&) { return *this; }
  const char* TypeName() const override { return "DataAsset"; }
  // A fresh record made at run time, owned by the caller.
  template <class T>
  static std::unique_ptr<T> CreateInstance() {
    static_assert(std::is_base_of_v<DataAsset, T>);
    return std::make_unique<T>();
  }
};

}  // namespace engine
