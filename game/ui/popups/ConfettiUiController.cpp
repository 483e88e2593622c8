/*
 * Plays a set of confetti spawners and tints each one through the optional colour component; Stop
 * destroys what they spawned.
 */
#include "game/ui/popups/ConfettiUiController.h"

#include "game/core/GameConstants.h"

namespace pruxa {

void ConfettiUiController::Play() {
  // Set before the loop, so a Play that comes ahead of Start keeps Start from stopping it.
  played_ = true;
  for (const engine::Ref<ParticleSpawner>& spawner : Confetti) {
    ParticleSpawner* s = spawner.Get();
    if (!s) continue;
    s->SpawnAndPlayParticle();
    // Tinting follows the spawn because Initialize recolours the spawner's current particle.
    if (pruxa::DirectSalesConfettiController* tint = DirectSalesConfettiController.Get())
      tint->Initialize(GameConstants::DIRECT_SALES_TYPE(), *s);
  }
}

void ConfettiUiController::Stop() {
  for (const engine::Ref<ParticleSpawner>& spawner : Confetti)
    if (ParticleSpawner* s = spawner.Get()) s->StopAndDestroy();
}

}  // namespace pruxa
