#pragma once
#include <string>
#include <type_traits>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

// A data-asset field naming another asset by path, resolved on the first Get. A path that names nothing is an
// error naming the path, logged once per reference, and reads as null.
template <class T>
class ResRef {
 public:
  ResRef() = default;
  ResRef(std::string path) : path_(std::move(path)) {}
  ResRef(const char* path) : path_(path) {}

  const std::string& Path() const { return path_; }
  void SetPath(std::string path) {
    path_ = std::move(path);
    Forget();
  }
  bool Empty() const { return path_.empty(); }

  T* Get() const {
    if (T* cached = Cached()) return cached;
    if (path_.empty()) return nullptr;
    T* found = Resources::Load<T>(path_);
    if (!found) {
      if (!reported_) Log::Error("Asset not found: " + path_);
      reported_ = true;
      return nullptr;
    }
    Keep(found);
    return found;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  static constexpr bool kIsObject = std::is_base_of_v<Object, T>;
  using Holder = std::conditional_t<kIsObject, Ref<T>, T*>;

  T* Cached() const {
    if constexpr (kIsObject)
      return cache_.Get();
    else
      return cache_;
  }
  void Keep(T* p) const { cache_ = p; }
  void Forget() {
    cache_ = nullptr;
    reported_ = false;
  }

  std::string path_;
  mutable Holder cache_{};
  mutable bool reported_ = false;
};

// In JSON records a reference is its path; anything but a string reads as none.
template <class T>
struct JsonAdapter<ResRef<T>> {
  static nlohmann::ordered_json Write(const ResRef<T>& r) { return r.Path(); }
  static void Read(const nlohmann::json& j, ResRef<T>& r) { r.SetPath(j.is_string() ? j.get<std::string>() : ""); }
};

}  // namespace engine
