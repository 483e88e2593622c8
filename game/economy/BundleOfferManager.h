#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/bundles/BundleOfferDataStore.h"
#include "game/economy/bundles/BundleOfferSo.h"
#include "game/economy/bundles/BundleOfferSoList.h"

namespace pruxa {

// Bundle offers: decides when the queue's head is due (counted levels, daily cap) and shows it over the shop.
class BundleOfferManager : public engine::Component {
  ENGINE_TYPE(BundleOfferManager)
 public:
  static inline engine::Ref<BundleOfferManager> Instance;
  static constexpr const char* kQueueSource = "bundle_offer";

  // Editor data.
  engine::ResRef<pruxa::BundleOfferSoList> BundleOfferSoList{BundleOfferSoList::kPath};

  void Awake() override;
  void Initialize();
  bool Initialized() const { return _bundleOfferDataStore != nullptr; }
  bool IsActive() const;
  // One more completed level, while offers are active.
  void IncreaseOfferCounter();
  // The shop opened: the due head, if any, is shown.
  void ShowBundleOffer();
  // Shows the pack of `entry` unless it lacks its texts or its skin is locked no more; sends source_<id>.
  void ShowOffer(const BundleOfferSerializable& entry, std::string_view source, bool isBundleOffer);
  // The first listed showcase whose key occurs in `remoteId` and that is an offer.
  BundleOfferSo* GetBundleOfferSo(std::string_view remoteId) const;
  void SetBundleOfferReject();
  void RemoveUnlockedBundleOffers();
  bool IsBundleOfferListEmpty() const;
  void ResetBundleOfferCounter();

  BundleOfferDataStore* DataStore() const { return _bundleOfferDataStore.get(); }

 private:
  std::unique_ptr<BundleOfferDataStore> _bundleOfferDataStore;
};

}  // namespace pruxa
