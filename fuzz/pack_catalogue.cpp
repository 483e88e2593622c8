// The pack catalogue's remote texts: the catalogue, the pack infos (wrapped or bare), the shop list and the
// landing list, then every lookup a shop opening makes on what was read. Pieces: catalogue, infos, landings.
#include <cstdlib>
#include <string>

#include "engine/core/Enum.h"
#include "game/economy/IAPShopManager.h"
#include "game/economy/packs/PurchaseManager.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  fuzz::Pieces pieces(data, size);
  const std::string catalogue(pieces.Next());
  const std::string infos(pieces.Next());
  const std::string landings(pieces.Next());
  if (auto parsed = PurchaseManager::ParseIapData(catalogue)) {
    for (const BundlePackQueue& queue : parsed->bundlePackQueueList) {
      (void)PurchaseManager::WithoutFeatured(queue.bundleQueueId);
      for (const BundlePack& pack : queue.queueElements) {
        (void)PurchaseManager::GetItemIdListFromPack(&pack);
        if (auto resource = PurchaseManager::GetResource(&pack); resource && !engine::EnumIsDefined(resource->type))
          std::abort();  // every kind of resource text maps to a defined kind
        for (const BundleItem& entry : pack.bundleItemList)
          for (size_t field = 0; field < 6; ++field)
            if (PurchaseManager::Field(entry.bundleItemId, field).size() > entry.bundleItemId.size()) std::abort();
      }
    }
  }
  (void)IAPShopManager::ParseLandings(catalogue);
  if (auto list = PurchaseManager::ParsePackInfoList(infos))
    for (const BundlePackInfo& info : *list) (void)PurchaseManager::WithoutFeatured(info.bundleQueueId);
  (void)IAPShopManager::ParseLandings(landings);
  return 0;
}
