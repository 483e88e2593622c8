#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/AsyncOp.h"

namespace engine {

// Assets by address. assets/addresses.json maps each address to a path under the assets folder and a type
// name: "TextAsset", "Template" (a registered builder), a registered data-asset type, or a type registered
// here. Files are read on the asset worker and turned into objects on the main thread at a dispatcher drain,
// at least one frame after the request, even for an asset already loaded. Each LoadAsync returns its own
// operation holding one reference; loads of one address share the read and the object; at zero references
// the object is destroyed and its Refs read empty. A failed load holds no reference.
struct AddressLoader {
  using Decode = std::function<std::unique_ptr<Object>(const std::string& bytes, const std::string& file)>;

  template <class T>
  static AsyncOp<T> LoadAsync(const AssetRef<T>& ref) {
    bool (*isA)(Object*) = nullptr;
    if constexpr (!std::is_same_v<T, Template>) isA = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    return AsyncOp<T>(Start(ref.Address(), std::is_same_v<T, Template>, isA));
  }
  // Drops the operation's reference and invalidates it; releasing it again warns and does nothing.
  template <class T>
  static void Release(AsyncOp<T>& op) {
    ReleaseOp(op.State());
  }
  static int RefCount(std::string_view address);

  // Files of `type` are <path>.<extension> (first found, in order), read by `decode`, which returns null for
  // bytes it cannot read. Registrations are program content: they survive Statics::ResetAll.
  template <class T>
  static void RegisterType(std::string type, std::vector<std::string> extensions,
                           std::function<std::unique_ptr<T>(const std::string& bytes, const std::string& file)> decode) {
    static_assert(std::is_base_of_v<Object, T>);
    AddType(std::move(type), std::move(extensions),
            [decode = std::move(decode)](const std::string& b, const std::string& f) -> std::unique_ptr<Object> {
              return decode(b, f);
            });
  }

  // Reads the address table and logs one error for each address whose file is not there, so a damaged install
  // says so at start rather than when a screen first asks; returns how many are missing.
  static int CheckCatalogue();
  // Addresses no catalogue lists whose objects code makes, one per load (the sprites of the sprite atlas):
  // `has` tells which addresses are of `type`, `make` builds the object of a path. Program content, as above.
  static void RegisterMade(std::string type, std::function<bool(std::string_view address)> has,
                           std::function<std::unique_ptr<Object>(const std::string& path)> make);

  // Reads through the asset worker thread (the default after Statics::ResetAll).
  static void UseWorker();
  // Reads on the main thread when the test says so: after SetLatency frames (1 unless set; negative: only on
  // Complete or Fail), or at the next drain after Complete(address) / Fail(address, message). Both return
  // whether a read of that address was pending.
  static void UseFake();
  static void SetLatency(int frames);
  static bool Complete(std::string_view address);
  static bool Fail(std::string_view address, std::string message);

 private:
  static std::shared_ptr<detail::AsyncOpState> Start(const std::string& address, bool wantsTemplate,
                                                     bool (*isA)(Object*));
  static void ReleaseOp(const std::shared_ptr<detail::AsyncOpState>& op);
  static void AddType(std::string type, std::vector<std::string> extensions, Decode decode);
};

}  // namespace engine
