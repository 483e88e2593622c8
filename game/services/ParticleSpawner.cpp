#include "game/services/ParticleSpawner.h"

#include "engine/assets/Resources.h"
#include "engine/core/Statics.h"
#include "engine/fx/ParticleSystem.h"

namespace pruxa {

namespace {
engine::StaticReset reset([] { ParticleSpawner::ParticleList.clear(); });
}

void ParticleSpawner::SpawnAndPlayParticle() {
  auto* ps = GetComponentInChildren<engine::ParticleSystem>(true);
  if (!ps) {
    auto it = ParticleList.find(particleKey);
    const engine::Template* tpl = it == ParticleList.end() ? nullptr : engine::Resources::Load<engine::Template>(it->second);
    if (!tpl) return;
    engine::GameObject* go = engine::Instantiate(*tpl, transform());
    ps = go->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!ps) return;
  }
  ps->Stop();
  ps->Play();
}

void ParticleSpawner::StopAndDestroy() {
  auto* ps = GetComponentInChildren<engine::ParticleSystem>(true);
  if (!ps) return;
  ps->Stop();
  engine::Destroy(*ps->gameObject());
}

}  // namespace pruxa
