/*
 * Supplies the heel offer's remote keys, built-in values and storage keys to OfferOrderStore,
 * which does the queue work.
 */
#pragma once
#include "game/economy/offers/OfferOrderStore.h"

namespace pruxa {

// The heel offer's queue and period.
class InGameRewardedDataStore : public OfferOrderStore {
 public:
  static constexpr const char* DefaultOrder = "InGameRewardedDefaultOrder";
  // This text is the storage key itself; changing it would lose the saved queue.
  static constexpr const char* LiveOrder = "InGameRewardedLivetOrder";
  static constexpr const char* DefaultItems = "16,18,15,211,203,208,17,12,10,11";
  static constexpr float DefaultPeriod = 6;

  // Not a plain read: GetHeadId may drop front items and save the queue.
  ItemId GetInGameRewardId() { return GetHeadId(); }

 protected:
  Keys GetKeys() const override {
    return {RemoteKey::IN_GAME_REWARDED_ORDER, DefaultPeriod, RemoteKey::IN_GAME_REWARDED_ITEMS, DefaultItems,
            LiveOrder, DefaultOrder};
  }
};

}  // namespace pruxa
