#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/InGameOfferPickup.h"

namespace pruxa {

// The in-level heel offer pickup: a pair of locked shoes the character wears at once when she runs through it.
class InGameReward : public InGameOfferPickup {
  ENGINE_TYPE(InGameReward)
 public:
  // Shows the due shoes on a normal level that carries the offer; otherwise switches the pickup off.
  void UpdateInGameReward();
  void SetReward(ItemId item);
  ItemId SelectedItemId() const { return _selectedItemId; }

 protected:
  ItemId Collect() override;
  const char* CampaignEvent() const override { return "DsHeelOfferCollected"; }
  float SwitchOffDelay() const override { return 1.0f; }
  engine::Tween MakePulse(engine::Transform& parent) override;

 private:
  ItemId _selectedItemId = ItemId::EMPTY;
};

}  // namespace pruxa
