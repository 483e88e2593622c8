#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/economy/InventoryIds.h"
#include "game/gameplay/pickups/ICollectable.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/shop/ShopExtension.h"

namespace pruxa {


// Shared life of the in-level offer pickups: pulses while shown, and on collection plays its sound once per
// object, taps twice, shrinks, hands the item to its offer manager and switches off after a delay.
class InGameOfferPickup : public engine::Component, public ICollectable, public IResetable {
 public:
  // Editor data: the transform that pulses.
  engine::Ref<engine::Transform> ScaleParent;

  void Awake() override;
  void OnEnable() override;
  bool IsCollectable() const override { return isCollectable_; }
  // Taken by the player or the pet alike.
  void OnCollect(CollectorType collectorType) override;
  void ResetObject() override;
  void DisableObject();
  // The pulse that runs while shown.
  const engine::Tween& ScaleTween() const { return _scaleTween; }

 protected:
  // The item shown and collected, and the campaign event and switch-off delay of this kind of offer.
  virtual ItemId Collect() = 0;
  virtual const char* CampaignEvent() const = 0;
  virtual float SwitchOffDelay() const = 0;
  virtual engine::Tween MakePulse(engine::Transform& parent) = 0;
  // Shows the item on every shop model among the pickup's children.
  void ShowOnModels(ItemId item);
  void MarkCollectable() { isCollectable_ = true; }

 private:
  std::vector<engine::Ref<ShopExtension>> models_;
  bool _audioStarted = false;
  engine::Tween _scaleTween;
  engine::Vector3 _defaultScale = engine::Vector3::One();
  bool isCollectable_ = true;
};

}  // namespace pruxa
