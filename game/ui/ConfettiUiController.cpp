#include "game/ui/ConfettiUiController.h"

namespace pruxa {

// The campaign tint joins when its component exists; until then the confetti stays untinted.
void ConfettiUiController::Play() {
  for (const engine::Ref<ParticleSpawner>& spawner : Confetti)
    if (ParticleSpawner* s = spawner.Get()) s->SpawnAndPlayParticle();
}

void ConfettiUiController::Stop() {
  for (const engine::Ref<ParticleSpawner>& spawner : Confetti)
    if (ParticleSpawner* s = spawner.Get()) s->StopAndDestroy();
}

}  // namespace pruxa
