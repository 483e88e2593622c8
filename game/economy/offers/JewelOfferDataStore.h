/*
 * Supplies the jewel offer's remote keys, built-in values and storage keys to OfferOrderStore,
 * which does the queue work.
 */
#pragma once
#include "game/economy/offers/OfferOrderStore.h"

namespace pruxa {

// The jewel offer's queue and period; off by default.
class JewelOfferDataStore : public OfferOrderStore {
 public:
  static constexpr const char* DefaultJewelOrder = "JewelOfferDefaultOrder";
  static constexpr const char* LiveJewelOrder = "JewelOfferLiveOrder";
  static constexpr const char* DefaultJewelItems = "303,305,343,344,308,27,342,318";
  // IsOnPeriod is false for a zero period at any level, so only a remote value can turn the offer
  // on.
  static constexpr float DefaultPeriod = 0;

  ItemId GetJewelItemId() { return GetHeadId(); }

 protected:
  Keys GetKeys() const override {
    return {RemoteKey::JEWEL_REWARDED_ORDER, DefaultPeriod, RemoteKey::JEWEL_REWARDED_ITEMS, DefaultJewelItems,
            LiveJewelOrder, DefaultJewelOrder};
  }
};

}  // namespace pruxa
