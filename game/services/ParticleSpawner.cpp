/*
 * Creates, restarts and destroys one effect below the spawner. No pointer to the effect is kept:
 * each call searches for it again, so an effect destroyed elsewhere is simply created anew on the
 * next play.
 */
#include "game/services/ParticleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/Particles.h"

namespace pruxa {

void ParticleSpawner::OnEnable() {
  if (SpawnOnEnable) SpawnAndPlayParticle();
}

void ParticleSpawner::OnDisable() {
  // Undoes only what OnEnable started; without SpawnOnEnable, whoever plays the effect must also
  // stop it.
  if (SpawnOnEnable) StopAndDestroy();
}

engine::GameObject* ParticleSpawner::Create() {
  const engine::Template* tpl = Particles::Find(particleKey);
  return tpl ? engine::Instantiate(*tpl, transform()) : nullptr;
}

void ParticleSpawner::SpawnAndPlayParticle() {
  engine::ParticleSystem* ps = Effect();
  if (!ps) {
    engine::GameObject* made = Create();
    ps = made ? made->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (!ps) return;
  }
  // Stopping first makes an effect that is already playing start over.
  ps->Stop();
  ps->Play();
}

engine::GameObject* ParticleSpawner::GetParticle() {
  if (engine::ParticleSystem* ps = Effect()) return ps->gameObject();
  return Create();
}

void ParticleSpawner::StopAndDestroy() {
  engine::ParticleSystem* ps = Effect();
  if (!ps) return;
  ps->Stop();
  engine::Destroy(*ps->gameObject());
}

}  // namespace pruxa
