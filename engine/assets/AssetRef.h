#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace engine {

// An asset named by address, loaded with AddressLoader. Equality is by identity, not address: copies of one
// reference compare equal, two references made separately do not, even with the same address.
class AssetRefBase {
 public:
  AssetRefBase() = default;
  explicit AssetRefBase(std::string address) : address_(std::move(address)), identity_(NextIdentity()) {}

  const std::string& Address() const { return address_; }
  bool RuntimeKeyIsValid() const { return !address_.empty(); }
  uint64_t Identity() const { return identity_; }
  bool operator==(const AssetRefBase& o) const { return identity_ == o.identity_; }

 private:
  static uint64_t NextIdentity() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }
  std::string address_;
  uint64_t identity_ = 0;
};

template <class T>
class AssetRef : public AssetRefBase {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string address) : AssetRefBase(std::move(address)) {}
};

// In JSON records a reference is its address; each read makes a new identity, anything but a string none.
template <class T>
struct JsonAdapter<AssetRef<T>> {
  static nlohmann::ordered_json Write(const AssetRef<T>& r) { return r.Address(); }
  static void Read(const nlohmann::json& j, AssetRef<T>& r) {
    r = j.is_string() ? AssetRef<T>(j.get<std::string>()) : AssetRef<T>();
  }
};

}  // namespace engine

template <class T>
struct std::hash<engine::AssetRef<T>> {
  size_t operator()(const engine::AssetRef<T>& r) const noexcept { return std::hash<uint64_t>()(r.Identity()); }
};
