/*
 * Runs the jewel pickup from offer check to collection. UpdateJewelReward leaves it collectable
 * only when the managers exist, the level is not a custom event level, a jewel is due and this
 * level carries it. OnCollect then shrinks it and switches it off, and ResetObject undoes both.
 */
#include "game/gameplay/InGameJewel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/gameplay/PickupMotion.h"

namespace pruxa {

void InGameJewel::Awake() { defaultScale_ = transform()->LocalScale(); }

void InGameJewel::UpdateJewelReward() {
  GameManager* game = GameManager::Instance.Get();
  CollectableOfferManager* offers = CollectableOfferManager::Instance.Get();
  if (game && offers && !game->IsCustomEventLevel()) {
    const ItemId item = offers->GetJewelRewardId();
    if (item != ItemId::EMPTY && offers->IsLevelJewelRewarded(game->GetLevel())) {
      isCollectable_ = true;
      SetReward(item);
      return;
    }
  }
  DisableObject();
}

void InGameJewel::SetReward(ItemId /*item*/) {}

void InGameJewel::OnCollect(CollectorType) {
  if (!isCollectable_) return;
  // Cleared first, so a second touch during the shrink does nothing.
  isCollectable_ = false;
  engine::GameObject& go = *gameObject();
  engine::Tweens::Scale(*transform(), 0.0f, 0.3f).SetEase(engine::Ease::OutQuart);
  engine::Tweens::DelayedCall(0.2f, [&go] { go.SetActive(false); }).SetTarget(go);
}

void InGameJewel::ResetObject() {
  // Pickup motion is stopped before the scale is restored.
  StopPickupMotion(*this);
  isCollectable_ = true;
  gameObject()->SetActive(true);
  transform()->SetLocalScale(defaultScale_);
}

void InGameJewel::DisableObject() { gameObject()->SetActive(false); }

}  // namespace pruxa
