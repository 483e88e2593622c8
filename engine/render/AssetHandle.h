#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

// How render state holds an asset (material, mesh, texture, sprite): a plain pointer is held weakly, as for
// assets a cache owns (reads null once the asset is destroyed or unloaded); a shared_ptr also keeps it alive.
template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  AssetHandle(std::nullptr_t) {}
  AssetHandle(T* asset) : ref_(asset) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  AssetHandle(std::shared_ptr<U> asset) : keep_(std::move(asset)), ref_(keep_.get()) {}

  T* Get() const { return ref_.Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const AssetHandle& o) const { return Get() == o.Get(); }

 private:
  std::shared_ptr<T> keep_;
  Ref<T> ref_;
};

}  // namespace engine
