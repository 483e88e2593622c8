#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Log.h"

namespace pruxa {

// One loaded asset shared by its holders.
struct AssetAddressEntry {
  engine::AssetRefBase Reference;
  std::shared_ptr<void> LoadHandle;  // the finished load; dropping it releases the asset
  engine::Object* Result = nullptr;
  engine::Template* TemplateResult = nullptr;  // a loaded template, which is no object
  int Counter = 1;
};

// Address loads with a count per reference, so several owners share one loaded copy.
class AssetAddressUtility {
 public:
  template <class T>
  using Callback = std::function<void(T*)>;
  template <class T>
  using CallbackList = std::vector<Callback<T>>;

  // The asset (cached: one more holder), or null when the load did not succeed; `done` runs on the main thread.
  template <class T>
  static void LoadAsset(const engine::AssetRef<T>& reference, Callback<T> done);
  // The same load; when it ends every callback of the list, read as it stands then, gets the result.
  template <class T>
  static void LoadAsset(const engine::AssetRef<T>& reference, std::shared_ptr<CallbackList<T>> onCompleteList,
                        std::function<void(const std::string&)> onError);
  // One holder fewer; the last one releases the asset.
  static void ReleaseAsset(const engine::AssetRefBase& reference);
  static AssetAddressEntry* IsItemInList(const engine::AssetRefBase& reference);

 private:
  static std::vector<AssetAddressEntry>& Entries();
  static void Dispatch(const std::function<void()>& call, const std::function<void(const std::string&)>& onError);
};

template <class T>
void AssetAddressUtility::LoadAsset(const engine::AssetRef<T>& reference, Callback<T> done) {
  if (AssetAddressEntry* entry = IsItemInList(reference)) {
    ++entry->Counter;
    if constexpr (std::is_same_v<T, engine::Template>)
      done(entry->TemplateResult);
    else
      done(dynamic_cast<T*>(entry->Result));
    return;
  }
  auto op = std::make_shared<engine::AsyncOp<T>>(engine::AddressLoader::LoadAsync(reference));
  op->OnCompleted([op, reference, done = std::move(done)](engine::AsyncOp<T>& finished) {
    T* asset = finished.Result();
    if (asset) {
      std::shared_ptr<void> handle(new int(0), [op](int* p) {
        engine::AddressLoader::Release(*op);
        delete p;
      });
      AssetAddressEntry entry{reference, std::move(handle)};
      if constexpr (std::is_same_v<T, engine::Template>)
        entry.TemplateResult = asset;
      else
        entry.Result = asset;
      Entries().push_back(std::move(entry));
    } else {
      engine::AddressLoader::Release(*op);
    }
    done(asset);
  });
}

template <class T>
void AssetAddressUtility::LoadAsset(const engine::AssetRef<T>& reference,
                                    std::shared_ptr<CallbackList<T>> onCompleteList,
                                    std::function<void(const std::string&)> onError) {
  if (!reference.RuntimeKeyIsValid()) {
    engine::Log::Error("Asset Reference Address is null");
    if (onError) onError("Asset Reference Address is null");
    return;
  }
  LoadAsset<T>(reference, [onCompleteList, onError](T* asset) {
    if (!onCompleteList) return;
    // By index: a callback may subscribe or unsubscribe others while the list is walked.
    for (size_t i = 0; i < onCompleteList->size(); ++i) {
      Callback<T> callback = (*onCompleteList)[i];
      if (callback) Dispatch([&] { callback(asset); }, onError);
    }
  });
}

}  // namespace pruxa
