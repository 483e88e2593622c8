/*
 * Turns rail collisions into a drop sound, a shared hit event, a spark that follows the first
 * contact point, and one slide sound that all instances share.
 */
#include "game/gameplay/effects/PipeSparkController.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/GameManager.h"
#include "game/services/Audio.h"

namespace pruxa {

void PipeSparkController::OnCollisionEnter(const engine::Collision&) {
  const bool challenge = GameManager::Instance && GameManager::Instance->IsChallengeLevel();
  if (!challenge) Audio::Play(AudioType::DropSlide);
  OnCollisionSplit.Raise();
  if (ParticleSpawner* spark = _sparkParticle.Get()) spark->SpawnAndPlayParticle();
}

void PipeSparkController::OnCollisionStay(const engine::Collision& collision) {
  // Because this is tested on stay, a rail still touched restarts the sound after another rail's
  // exit has stopped it and cleared the flag.
  if (!soundStarted_) {
    soundStarted_ = true;
    Audio::Play(AudioType::Slide);
  }
  if (ParticleSpawner* spark = _sparkParticle.Get(); spark && !collision.contacts.empty())
    spark->transform()->SetPosition(collision.contacts[0].point);
}

void PipeSparkController::OnCollisionExit(const engine::Collision&) {
  Audio::Stop(AudioType::Slide);
  Audio::Stop(AudioType::DropSlide);
  if (ParticleSpawner* spark = _sparkParticle.Get()) spark->StopAndDestroy();
  soundStarted_ = false;
}

}  // namespace pruxa
