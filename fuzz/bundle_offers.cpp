// The bundle-offer queue started from a remote order, a remote daily cap and saved progress of any text, then
// driven through its operations: none may crash, and the queue never holds an entry the order did not name.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/bundles/BundleOfferDataStore.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  fuzz::ResetStatics();
  fuzz::Pieces pieces(data, size);
  const uint8_t ops = pieces.Byte();
  const std::string order(pieces.Next()), cap(pieces.Next()), saved(pieces.Next());
  std::string sentOrder;
  {
    RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
    const nlohmann::json keys = {remote.GetQuilmKey(RemoteKey::BUNDLE_OFFER_ORDER, true),
                                 remote.GetQuilmKey(RemoteKey::DAILY_MAX_BUNDLE, false)};
    // Settings arrive as JSON, so a byte that is not UTF-8 reaches the game replaced, as it would from the server.
    const std::string text = nlohmann::json{{"data", {{"keys", keys}, {"values", {order, cap}}}}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    sentOrder = nlohmann::json::parse(text)["data"]["values"][0].get<std::string>();
    RemoteConfig::GetInstance().Clear();
    RemoteConfig::GetInstance().Init(text, "fuzz");
  }
  VurnPrefAdapter::SetString(BundleOfferDataStore::BundleOfferPrefName, saved);
  BundleOfferDataStore store;
  store.InitializeBundleOrder();
  for (int i = 0; i < 8; ++i) {
    switch ((ops >> (i % 4 * 2)) & 3) {
      case 0: store.IncreaseOfferCounter(); break;
      case 1: (void)store.GetActiveOffer(); break;
      case 2: store.SetBundleOfferRejected(); break;
      case 3: store.RemoveUnlockedBundleOffers(); break;
    }
  }
  (void)store.IsActive();
  // Every saved entry came from the remote order or the packed one.
  if (const auto& progress = store.Progress()) {
    const std::string ids = sentOrder + "bob_pack_1 nova_pack_1 swan_pack_1 lyla_pack_1";
    for (const auto& entry : progress->list)
      if (ids.find(entry.id) == std::string::npos) std::abort();
  }
  return 0;
}
