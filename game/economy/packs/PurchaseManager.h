#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/packs/IapData.h"

namespace pruxa {

// The pack catalogue: packs grouped in queues, the display texts of each queue, which pack of a queue is
// available now and what a pack holds. Loaded once, when the component is created.
//
// Entry ids are dot-separated fields numbered from 0, e.g. "bob_1.0.#item.BobWealthy" (field 3: the item's
// name or number), "bob_1.1.#res.gem.150" (field 3: gem, ticket or crown; field 4: the amount) and
// "bob_1.2.#model.Bob". The headers cannot occur inside each other, inside "featured" or inside an item name.
class PurchaseManager : public engine::Component {
  ENGINE_TYPE(PurchaseManager)
 public:
  static inline engine::Ref<PurchaseManager> Instance;

  static constexpr const char* ItemHeader = "#item";
  static constexpr const char* ModelHeader = "#model";
  static constexpr const char* ResourceHeader = "#res";
  static constexpr const char* FeaturedHeader = "featured";
  static constexpr const char* IapDataPath = "IapData/Default";
  static constexpr const char* IapPackageInfoPath = "IapData/PackageInfoDefault";

  void Awake() override;

  // Pointers stay valid while this component lives; callers that keep a pack past the frame copy it.
  const BundlePack* GetPackFromId(std::string_view id) const;
  // Matches with or without the "featured." part on either side.
  const BundlePackInfo* GetPackInfoFromId(std::string_view queueId) const;
  const BundlePackQueue* GetBundlePackQueue(std::string_view queueId) const;
  // A claimed pack keeps its queue's row; else the first pack whose items are all still locked.
  const BundlePack* GetPurchasableBundlePack(std::string_view queueId) const;
  bool IsBundlePackPurchasable(const BundlePack* pack) const;
  bool IsBundleIdPurchasable(std::string_view id) const;

  // The item of every item entry, in order; a name that does not read gives 0, which names no item.
  static std::vector<ItemId> GetItemIdListFromPack(const BundlePack* pack);
  // The first resource entry whose amount reads as an integer.
  static std::optional<PackResource> GetResource(const BundlePack* pack);
  static ResourceTypes GetResourceType(std::string_view id);

  static bool IsItemEntry(std::string_view id) { return id.find(ItemHeader) != std::string_view::npos; }
  static bool IsModelEntry(std::string_view id) { return id.find(ModelHeader) != std::string_view::npos; }
  static bool IsResourceEntry(std::string_view id) { return id.find(ResourceHeader) != std::string_view::npos; }
  // Field `index` of a dotted id; empty past the last.
  static std::string_view Field(std::string_view id, size_t index);
  // The queue id with every "featured." removed, as queue ids are compared.
  static std::string WithoutFeatured(std::string_view queueId);

  // Parsers of the two documents; nullopt for a text that does not read. Pack infos come as {"Items":[...]}
  // or as a bare array.
  static std::optional<IapData> ParseIapData(std::string_view json);
  static std::optional<std::vector<BundlePackInfo>> ParsePackInfoList(std::string_view json);

  const IapData& GetIapData() const { return _iapData; }
  const std::vector<BundlePackInfo>& GetPackInfoList() const { return _bundlePackInfoList; }

 private:
  void LoadIapData();
  void LoadInfoData();

  IapData _iapData;
  std::vector<BundlePackInfo> _bundlePackInfoList;
};

}  // namespace pruxa
