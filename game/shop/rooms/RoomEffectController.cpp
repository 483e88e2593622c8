/*
 * Plays the celebration for a room upgrade while the component is enabled: OnEnable subscribes to
 * the static RoomManager::OnRoomUpgraded and OnDisable takes the subscription back. The handler
 * sets the character's pose, plays the sound and fires the listed spawners, passing over whichever
 * of these is absent.
 */
#include "game/shop/rooms/RoomEffectController.h"

#include "game/services/ParticleSpawner.h"
#include "game/services/SoundManager.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"

namespace pruxa {

void RoomEffectController::OnEnable() { subscription_ = RoomManager::OnRoomUpgraded.Add(this, &RoomEffectController::PlayUpgradeEffect); }

void RoomEffectController::OnDisable() {
  RoomManager::OnRoomUpgraded.Remove(subscription_);
  subscription_ = {};
}

// The room argument is ignored, so the effect is the same for every room.
void RoomEffectController::PlayUpgradeEffect(RoomController*) {
  if (ShopShowRoomCharacterManager* characters = ShopShowRoomCharacterManager::Instance.Get())
    if (ShowRoomAnimationManager* poses = characters->AnimationController.Get())
      poses->SetAnimationStateShowRoom(ShowRoomAnimationManager::RewardedAnimState::RoomUpgrade);
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(AudioType::Confetti);
  for (const auto& ref : _particles)
    if (ParticleSpawner* spawner = ref.Get()) spawner->SpawnAndPlayParticle();
}

}  // namespace pruxa
