/*
 * Runs an offer pickup from its first showing to its reuse. OnEnable starts the pulse that the
 * subclass builds; OnCollect closes the pickup, shrinks it, has Collect report the item and
 * schedules the switch-off. ResetObject cancels what is still pending and opens the pickup again
 * through isCollectable_.
 */
#include "game/gameplay/pickups/InGameOfferPickup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/economy/DSManager.h"
#include "game/gameplay/pickups/PickupMotion.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"
#include "game/shop/ShopExtension.h"

namespace pruxa {

void InGameOfferPickup::Awake() {
  _defaultScale = transform()->LocalScale();
  for (ShopExtension* model : gameObject()->GetComponentsInChildren<ShopExtension>(true)) models_.emplace_back(model);
}

void InGameOfferPickup::OnEnable() {
  // Without this, enabling the pickup again would leave the earlier endless pulse running beside
  // the new one.
  _scaleTween.Kill();
  if (engine::Transform* parent = ScaleParent.Get()) _scaleTween = MakePulse(*parent);
}

void InGameOfferPickup::ShowOnModels(ItemId item) {
  for (const engine::Ref<ShopExtension>& model : models_)
    if (ShopExtension* m = model.Get()) m->CheckItemId(item);
}

void InGameOfferPickup::OnCollect(CollectorType) {
  if (!isCollectable_) return;
  isCollectable_ = false;
  // exchange returns the old flag, so only the first collection plays the sound; ResetObject
  // leaves the flag set.
  if (!std::exchange(_audioStarted, true))
    Audio::Play(AudioType::CollectInGameShoes);
  StartRoutine(TapticVurn::DoubleTap(0.1f, TapType::Light));
  engine::Tweens::Scale(*transform(), 0.0f, 0.3f).SetEase(engine::Ease::OutQuart).OnComplete([this] { _scaleTween.Kill(); });
  const ItemId item = Collect();
  engine::GameObject& go = *gameObject();
  // The call is targeted at the game object so that StopPickupMotion can find and cancel it.
  engine::Tweens::DelayedCall(SwitchOffDelay(), [&go] { go.SetActive(false); }).SetTarget(go);
  DSManager& campaign = DSManager::GetInstance();
  const std::vector<ItemId> listed = campaign.GetItemIdList();
  if (std::find(listed.begin(), listed.end(), item) != listed.end()) campaign.SendDsEvent(CampaignEvent(), "");
}

void InGameOfferPickup::ResetObject() {
  // Comes before the scale is restored, as a shrink still running would pull it back towards zero.
  StopPickupMotion(*this);
  isCollectable_ = true;
  gameObject()->SetActive(true);
  transform()->SetLocalScale(_defaultScale);
}

void InGameOfferPickup::DisableObject() { gameObject()->SetActive(false); }

}  // namespace pruxa
