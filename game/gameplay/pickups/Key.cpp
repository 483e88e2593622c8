/*
 * Adds the key's own effect to the shared pickup: OnCollect of the base calls Collected, which
 * spawns the particle and tells the KeyManager.
 */
#include "game/gameplay/pickups/Key.h"

#include "game/core/KeyManager.h"

namespace pruxa {

void Key::Awake() {
  ScheduledPickup::Awake();
  if (!particle) particle = GetComponentInChildren<ParticleSpawner>(true);
}

void Key::Collected() {
  if (ParticleSpawner* p = particle.Get()) p->SpawnAndPlayParticle();
  if (KeyManager* keys = KeyManager::Instance.Get()) keys->OnKeyCollected();
}

}  // namespace pruxa
