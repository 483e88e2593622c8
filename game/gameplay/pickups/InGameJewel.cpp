/*
 * Decides whether the pickup shows the jewel now due, and reports a collected jewel to the offer
 * manager. UpdateJewelReward either dresses the models or switches the object off; the base
 * class's OnCollect later calls Collect.
 */
#include "game/gameplay/pickups/InGameJewel.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/shop/wardrobe/JewelExtension.h"

namespace pruxa {

void InGameJewel::UpdateJewelReward() {
  GameManager* game = GameManager::Instance.Get();
  CollectableOfferManager* offers = CollectableOfferManager::Instance.Get();
  if (game && offers && !game->IsCustomEventLevel()) {
    const ItemId item = offers->GetJewelRewardId();
    if (item != ItemId::EMPTY && offers->IsLevelJewelRewarded(game->GetLevel())) {
      MarkCollectable();
      SetReward(item);
      offers->JewelOfferActive();
      return;
    }
  }
  // Reached when a manager is absent, the level is a custom event, no jewel is due or this level
  // does not carry one.
  DisableObject();
}

void InGameJewel::SetReward(ItemId item) {
  ShowOnModels(item);
  if (auto* look = GetComponentInChildren<JewelExtension>(true)) look->CheckItemId(item);
}

ItemId InGameJewel::Collect() {
  CollectableOfferManager* offers = CollectableOfferManager::Instance.Get();
  // Without a manager the id of the last collection is returned, which is EMPTY before the first
  // one.
  if (!offers) return _selectedItemId;
  _selectedItemId = offers->GetJewelRewardId();
  offers->OnJewelCollected(_selectedItemId);
  return _selectedItemId;
}

engine::Tween InGameJewel::MakePulse(engine::Transform& parent) {
  // Yoyo plays every second loop backwards, so the scale returns from 1.15 without a second tween.
  return engine::Tweens::Scale(parent, engine::Vector3::One() * 1.15f, 0.5f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace pruxa
