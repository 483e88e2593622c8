/*
 * Lets spawners look up effect templates without depending on the manager or checking that one
 * exists.
 */
#include "game/services/Particles.h"

#include "game/services/ParticleManager.h"

namespace pruxa::Particles {

const engine::Template* Find(std::string_view key) {
  ParticleManager* particles = ParticleManager::Instance.Get();
  return particles ? particles->GetParticle(key) : nullptr;
}

}  // namespace pruxa::Particles
