/*
 * Ties the shoe effect to the level events by driving a particle spawner. Level start plays it;
 * completion, failure and disabling stop and destroy it, so a later start makes a new one.
 */
#include "game/services/ParticleCharacterShoeHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/VurnGameManager.h"

namespace pruxa {

void ParticleCharacterShoeHandler::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &ParticleCharacterShoeHandler::StartParticle);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &ParticleCharacterShoeHandler::StopParticle);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &ParticleCharacterShoeHandler::StopParticle);
  ParticleSpawner* spawner = particleSpawner.Get();
  if (!spawner) return;
  // Creates the effect ahead of the level. It is activated first because the spawner finds only
  // active particle systems and would otherwise make a second one.
  if (engine::GameObject* effect = spawner->GetParticle()) effect->SetActive(true);
  // A character enabled in the middle of a level has missed the start event, so the effect is
  // played here.
  if (GameManager::Instance && GameManager::Instance->IsPlaying) spawner->SpawnAndPlayParticle();
}

void ParticleCharacterShoeHandler::OnDisable() {
  subscriptions_.Clear();
  if (ParticleSpawner* spawner = particleSpawner.Get()) spawner->StopAndDestroy();
}

void ParticleCharacterShoeHandler::StartParticle() {
  if (ParticleSpawner* spawner = particleSpawner.Get()) spawner->SpawnAndPlayParticle();
}

void ParticleCharacterShoeHandler::StopParticle() {
  if (ParticleSpawner* spawner = particleSpawner.Get()) spawner->StopAndDestroy();
}

}  // namespace pruxa
