/*
 * Holds what magnets share: remote tuning, the pull and the top-bar icon. A catch detaches the
 * pickup and tweens it towards the character, and the end of the tween hands it to Collect, which
 * drops it onto the sensor. The sensor reference links these steps; without it nothing is pulled.
 * Level events reach the icon only between OnEnable and OnDisable.
 */
#include "game/gameplay/obstacles/MagnetManager.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnGameManager.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

// The switch defaults to off, so a magnet works only when the remote value turns it on. The other
// defaults repeat those of the fields.
bool MagnetManager::CheckMagnetEnabled() {
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  if (!remote.GetRemoteWithKey(RemoteKey::MAGNET_ENABLED, false, true)) return false;
  Catchspeed = remote.GetRemoteWithKey(RemoteKey::MAGNET_CATCH_SPEED, 5.5f, true);
  CollectGem = remote.GetRemoteWithKey(RemoteKey::MAGNET_COLLECT_GEM, false, true);
  CoolDown = remote.GetRemoteWithKey(RemoteKey::MAGNET_COOLDOWN_SEC, 15.0f, true);
  return true;
}

engine::Vector3 MagnetManager::Pull(engine::Transform& pickup) {
  Interactor* sensor = Sensor();
  engine::Transform* character = sensor ? sensor->transform()->Parent() : nullptr;
  // With no character the pickup stays attached and in place, and its own position is returned as
  // the target.
  if (!character) return pickup.Position();
  pickup.SetParent(nullptr);  // it no longer travels with its segment
  const pruxa::HeelController* heels = sensor->HeelController();
  const float height = heels ? static_cast<float>(heels->Height) : 0.0f;
  // Aims at half the heel height above the character's origin: a height of 4 puts the target 2
  // units up.
  const engine::Vector3 target = character->Position() + engine::Vector3::Up() * (height / 2);
  // A remote speed of zero or less would never arrive: the pickup is put there at once.
  const float seconds = Catchspeed > 0 ? 1 / Catchspeed : 0;
  // The tilt takes 0.3 s whatever the speed, so at the default speed it outlasts the move of 1 /
  // 5.5 = 0.18 s. As the move time doesn't depend on distance, far pickups travel faster than near
  // ones.
  engine::Tweens::Rotate(pickup, {-60, 0, 0}, 0.3f);
  engine::Transform* moved = &pickup;
  engine::Ref<MagnetManager> self = this;
  // The magnet may be destroyed during the move; the reference is then empty and the pickup is not
  // collected.
  engine::Tweens::Move(pickup, target, seconds).SetEase(engine::Ease::Linear).OnComplete([self, moved] {
    if (MagnetManager* magnet = self.Get()) magnet->Collect(*moved);
  });
  return target;
}

void MagnetManager::Catch(HeelPart& heel) { heelTarget = Pull(*heel.transform()); }

void MagnetManager::Catch(Gem& gem) {
  if (auto* spark = gem.GetComponentInChildren<ParticleSpawner>()) spark->gameObject()->SetActive(false);
  gemTarget = Pull(*gem.transform());
}

void MagnetManager::Collect(engine::Transform& pickup) {
  // The first child is taken to be the visible model, so a pickup prefab must keep it at index 0.
  if (pickup.ChildCount() > 0) pickup.GetChild(0)->gameObject()->SetActive(false);
  if (Interactor* sensor = Sensor()) pickup.SetPosition(sensor->transform()->Position());
}

void MagnetManager::ActivateIcon() {
  if (auto* bar = UiLocator::GetUi<TopBarUiController>()) bar->SetMagnet(true);
}

void MagnetManager::DeActivateIcon() {
  // The end of a level also takes the aura off the character, even if the timer still has time
  // left.
  ParkAura();
  if (auto* bar = UiLocator::GetUi<TopBarUiController>()) bar->SetMagnet(false);
}

void MagnetManager::ParkAura() {
  engine::GameObject* aura = AuraEffect.Get();
  if (!aura) return;
  aura->SetActive(false);
  aura->transform()->SetParent(nullptr);
  aura->transform()->SetPosition(engine::Vector3::Zero());
}

void MagnetManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelStarted, this, &MagnetManager::ActivateIcon);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &MagnetManager::DeActivateIcon);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &MagnetManager::DeActivateIcon);
}

void MagnetManager::OnDisable() {
  // Clearing keeps a disabled magnet from being called and stops the next OnEnable from
  // subscribing twice.
  subscriptions_.Clear();
}

}  // namespace pruxa
