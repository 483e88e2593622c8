/*
 * Plays the model's idle moves on a timer while the room view is enabled. FixedUpdate counts the
 * time and calls SelectRandomAnim, whose pick goes through SetAnimation, and that restarts the
 * count. SetAnimation also decides whether the phone is shown, and SetEnable switches the whole
 * behaviour and the model's extra items.
 */
#include "game/shop/rooms/RoomAnimationController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"
#include "game/shop/wardrobe/BoneHolder.h"

namespace pruxa {

void RoomAnimationController::Awake() {
  if (!Instance) Instance = this;
}

void RoomAnimationController::FixedUpdate() {
  if (!_isEnable) {
    // Holding the count at zero means that enabling starts a full wait.
    _time = 0;
    return;
  }
  _time += engine::Time::FixedDeltaTime();
  if (_time > _animTriggerTime) SelectRandomAnim();
}

void RoomAnimationController::SelectRandomAnim() {
  // A new generator is made for each pick, so the same Seed value gives the same animation.
  engine::SubtractiveRandom random = Seed ? engine::SubtractiveRandom(Seed()) : engine::SubtractiveRandom::Fresh();
  SetAnimation(static_cast<RoomAnimations>(random.Next(1, 9)));  // never the idle one
}

void RoomAnimationController::SetAnimation(RoomAnimations animation) {
  _time = 0;
  // Clears away the phone of the previous move before the new one decides whether it needs it.
  HidePhone();
  static const int kTriggers[] = {RoomIdle, RoomWave, RoomBackShow, RoomNail, RoomMusic,
                                  RoomSelfie, RoomHot, RoomLookAround, RoomTexting};
  const int index = static_cast<int>(animation);
  if (index >= 0 && index <= 8)
    if (engine::Animator* animator = CharacterAnimator.Get()) animator->SetTrigger(kTriggers[index]);
  if (animation == RoomAnimations::RoomSelfie) {
    engine::Ref<RoomAnimationController> self(this);
    engine::Tweens::DelayedCall(SelfieDelay, [self] {
      // Checked again after the delay, since the controller may be gone or disabled by then.
      if (self && self->_isEnable && self->SelfiePos) self->ShowPhone(*self->SelfiePos.Get());
    });
  } else if (animation == RoomAnimations::RoomTexting) {
    if (TextPos) ShowPhone(*TextPos.Get());
  }
}

void RoomAnimationController::SetEnable(bool flag) {
  // Outside the simplified mode the feature stays off, and neither pose, phone nor items are
  // touched.
  if (!GameConstants::IsV2Simplified()) {
    _isEnable = false;
    return;
  }
  if (flag) {
    SetMicIfCorvelle(false);
    SetAnimation(RoomAnimations::RoomIdle);
  } else {
    // Leaving undoes what entering did: the poses take over the idle animation, the phone goes and
    // the items hidden on entry come back.
    if (ShowRoomAnimationManager* poses = AnimationManager.Get()) poses->SetIdleAnimation();
    HidePhone();
    SetMicIfCorvelle(true);
  }
  _isEnable = flag;
}

void RoomAnimationController::SetMicIfCorvelle(bool active) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ModelSerializable* model = inventory ? inventory->GetSelectedModel() : nullptr;
  if (!model || model->GetModelId() != ModelId::Corvelle) return;
  active ? OpenTheMic() : CloseTheMic();
}

void RoomAnimationController::SetCustomItems(bool active) {
  const std::string tag = engine::EnumName(CustomTag::CustomItem);
  // Inactive holders are included, otherwise items once hidden could not be found to show them
  // again.
  for (BoneHolder* holder : GetComponentsInChildren<BoneHolder>(true))
    if (holder->gameObject()->CompareTag(tag)) holder->gameObject()->SetActive(active);
}

void RoomAnimationController::HidePhone() {
  if (engine::GameObject* phone = Phone.Get()) phone->SetActive(false);
}

void RoomAnimationController::ShowPhone(const engine::Transform& pose) {
  engine::GameObject* phone = Phone.Get();
  if (!phone) return;
  // The phone is placed before it is activated, so it does not appear at its former pose.
  phone->transform()->SetPositionAndRotation(pose.Position(), pose.Rotation());
  phone->SetActive(true);
}

}  // namespace pruxa
