#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/InGameOfferPickup.h"

namespace pruxa {

// The in-level jewel offer pickup: shown only on normal levels the jewel store picks, with the jewel now due.
class InGameJewel : public InGameOfferPickup {
  ENGINE_TYPE(InGameJewel)
 public:
  // Shows the due jewel on a normal level that carries the offer; otherwise switches the pickup off.
  void UpdateJewelReward();
  // Dresses the pickup's jewel model in the item.
  void SetReward(ItemId item);

 protected:
  // Re-reads the store's head, so a jewel unlocked since the map was built is never granted.
  ItemId Collect() override;
  const char* CampaignEvent() const override { return "DsJewelOfferCollected"; }
  float SwitchOffDelay() const override { return 0.2f; }
  engine::Tween MakePulse(engine::Transform& parent) override;

 private:
  ItemId _selectedItemId = ItemId::EMPTY;
};

}  // namespace pruxa
