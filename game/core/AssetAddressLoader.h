#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/core/AssetAddressUtility.h"

namespace pruxa {

// One owner's load of one asset, handed to every subscriber, late ones included. Setters chain.
template <class T>
class AssetAddressLoader : public std::enable_shared_from_this<AssetAddressLoader<T>> {
 public:
  using Callback = std::function<void(T*)>;

  static std::shared_ptr<AssetAddressLoader> Create() { return std::shared_ptr<AssetAddressLoader>(new AssetAddressLoader()); }

  AssetAddressLoader& AddressAtRef(engine::AssetRef<T> reference) {
    _assetReference = std::move(reference);
    return *this;
  }
  // Called at once when the asset is already loaded; kept in the list in every case. `id` receives a key for
  // Unsubscribe.
  AssetAddressLoader& Subscribe(Callback callback, size_t* id = nullptr) {
    if (id) *id = _onCompleteList->size();
    if (_isCompleted && _loadedAsset && callback) {
      callback(_loadedAsset);
      // Served already: a completion dispatch still walking the list must not call it a second time.
      _onCompleteList->push_back(nullptr);
      return *this;
    }
    _onCompleteList->push_back(std::move(callback));
    return *this;
  }
  AssetAddressLoader& Unsubscribe(size_t id) {
    if (id < _onCompleteList->size()) (*_onCompleteList)[id] = nullptr;
    return *this;
  }
  AssetAddressLoader& OnError(std::function<void(const std::string&)> callback) {
    _onError = std::move(callback);
    return *this;
  }
  // The first call starts the load; later calls do nothing.
  AssetAddressLoader& Load() {
    if (_isInvoked) return *this;
    _isInvoked = true;
    std::weak_ptr<AssetAddressLoader> self = this->weak_from_this();
    _onCompleteList->push_back([self](T* asset) {
      if (auto loader = self.lock()) {
        loader->_isCompleted = true;
        loader->_loadedAsset = asset;
        loader->_holdsCount = asset != nullptr;
      }
    });
    AssetAddressUtility::LoadAsset<T>(_assetReference, _onCompleteList, _onError);
    return *this;
  }
  const engine::AssetRef<T>& GetAssetReference() const { return _assetReference; }
  // Gives back the count this loader took; one that holds none releases nothing.
  void Release() {
    if (!_holdsCount) return;
    _holdsCount = false;
    AssetAddressUtility::ReleaseAsset(_assetReference);
  }
  bool IsCompleted() const { return _isCompleted; }
  T* LoadedAsset() const { return _loadedAsset; }

 private:
  AssetAddressLoader() = default;

  engine::AssetRef<T> _assetReference;
  std::shared_ptr<AssetAddressUtility::CallbackList<T>> _onCompleteList =
      std::make_shared<AssetAddressUtility::CallbackList<T>>();
  std::function<void(const std::string&)> _onError;
  bool _isInvoked = false;
  bool _isCompleted = false;
  bool _holdsCount = false;
  T* _loadedAsset = nullptr;
};

}  // namespace pruxa
