#pragma once
#include <string_view>
#include <vector>

#include "game/core/RemoteKey.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// The candidate items of one in-level offer, kept in two saved orders (the order last merged from the remote
// list, and the live rotation), and the period of the levels that carry the offer.
class OfferOrderStore {
 public:
  // Every N-th level carries the offer; 0 none, -1 every level.
  int LoopLevelCount = 0;
  // The live queue, head first.
  std::vector<ItemId> Items;

  virtual ~OfferOrderStore() = default;

  // Reads the period and the remote list, then merges the list with the saved orders.
  void Initialize();
  bool Initialized() const { return initialized_; }
  // The head that can still be offered, or EMPTY; heads that cannot (not an item, owned, granted by the
  // level-progress queue) leave the queue for good.
  ItemId GetHeadId();
  // The offer was in play: its head goes to the end of the queue.
  void PassItem();
  // The player took the offer.
  void CollectItem(ItemId itemId);
  // Merges `remote` with the saved orders into the queue; false when the saved live order is taken unchanged.
  bool CheckNewRemotes(const std::vector<ItemId>& remote);

  std::vector<ItemId> GetLiveItemOrder() const;
  std::vector<ItemId> GetDefaultItemIdOrder() const;
  void SetDefaultItemIdOrder(const std::vector<ItemId>& list) const;
  // Saves the queue as the live order.
  void SetLiveItemOrder() const;

  // "-1" is an empty list; entries that do not read as integers are skipped, so a wholly bad list is empty too.
  static std::vector<ItemId> ParseItemList(std::string_view text);
  // Whether the 1-based level number falls on the period `n`, without dividing by zero.
  static bool IsOnPeriod(int levelNumber, int n);

 protected:
  struct Keys {
    RemoteKey period;
    float defaultPeriod;
    RemoteKey items;
    const char* defaultItems;
    const char* liveOrder;
    const char* defaultOrder;
  };
  virtual Keys GetKeys() const = 0;

 private:
  bool initialized_ = false;
};

}  // namespace pruxa
