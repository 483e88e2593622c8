#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/economy/InventoryIds.h"
#include "game/gameplay/ICollectable.h"
#include "game/gameplay/IResetable.h"

namespace pruxa {

// The in-level jewel offer pickup: shown only on levels the jewel store picks, with the jewel now due.
class InGameJewel : public engine::Component, public ICollectable, public IResetable {
  ENGINE_TYPE(InGameJewel)
 public:
  void Awake() override;
  bool IsCollectable() const override { return isCollectable_; }
  // Taken by the player or the pet alike: shrinks and is switched off 0.2 s later.
  void OnCollect(CollectorType collectorType) override;
  // Shows the due jewel on a normal level that carries the offer; otherwise switches the pickup off.
  void UpdateJewelReward();
  // Dresses the pickup's jewel model in the item.
  void SetReward(ItemId item);
  void ResetObject() override;
  void DisableObject();

 private:
  engine::Vector3 defaultScale_ = engine::Vector3::One();
  bool isCollectable_ = true;
};

}  // namespace pruxa
