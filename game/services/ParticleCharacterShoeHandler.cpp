#include "game/services/ParticleCharacterShoeHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/VurnGameManager.h"

namespace pruxa {

void ParticleCharacterShoeHandler::OnEnable() {
  VurnGameManager::OnLevelStart.Add(this, &ParticleCharacterShoeHandler::StartParticle);
  VurnGameManager::OnLevelComplete.Add(this, &ParticleCharacterShoeHandler::StopParticle);
  VurnGameManager::OnLevelFail.Add(this, &ParticleCharacterShoeHandler::StopParticle);
  ParticleSpawner* spawner = particleSpawner.Get();
  if (!spawner) return;
  if (engine::GameObject* effect = spawner->GetParticle()) effect->SetActive(true);
  if (GameManager::Instance && GameManager::Instance->IsPlaying) spawner->SpawnAndPlayParticle();
}

void ParticleCharacterShoeHandler::OnDisable() {
  VurnGameManager::OnLevelStart.Remove(this, &ParticleCharacterShoeHandler::StartParticle);
  VurnGameManager::OnLevelComplete.Remove(this, &ParticleCharacterShoeHandler::StopParticle);
  VurnGameManager::OnLevelFail.Remove(this, &ParticleCharacterShoeHandler::StopParticle);
  if (ParticleSpawner* spawner = particleSpawner.Get()) spawner->StopAndDestroy();
}

void ParticleCharacterShoeHandler::StartParticle() {
  if (ParticleSpawner* spawner = particleSpawner.Get()) spawner->SpawnAndPlayParticle();
}

void ParticleCharacterShoeHandler::StopParticle() {
  if (ParticleSpawner* spawner = particleSpawner.Get()) spawner->StopAndDestroy();
}

}  // namespace pruxa
