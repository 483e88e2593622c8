/*
 * Gives a rail contact its sounds and sparks. Entering plays the drop sound, raises the shared
 * split signal and spawns the spark; staying starts the slide sound and moves the spark along;
 * leaving stops both sounds and the spark.
 */
#include "game/gameplay/PipeSparkController.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/GameManager.h"
#include "game/services/SoundManager.h"

namespace pruxa {

void PipeSparkController::OnCollisionEnter(const engine::Collision&) {
  SoundManager* sounds = SoundManager::Instance.Get();
  // Challenge levels skip the drop sound but still get the signal and the spark.
  const bool challenge = GameManager::Instance && GameManager::Instance->IsChallengeLevel();
  if (sounds && !challenge) sounds->PlaySound(AudioType::DropSlide);
  OnCollisionSplit.Raise();
  if (ParticleSpawner* spark = _sparkParticle.Get()) spark->SpawnAndPlayParticle();
}

void PipeSparkController::OnCollisionStay(const engine::Collision& collision) {
  // Stay is reported repeatedly during a contact, so the flag starts the sound once; the exit
  // clears it for the next contact.
  if (!soundStarted_) {
    soundStarted_ = true;
    if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(AudioType::Slide);
  }
  if (ParticleSpawner* spark = _sparkParticle.Get(); spark && !collision.contacts.empty())
    spark->transform()->SetPosition(collision.contacts[0].point);
}

void PipeSparkController::OnCollisionExit(const engine::Collision&) {
  if (SoundManager* sounds = SoundManager::Instance.Get()) {
    sounds->StopSound(AudioType::Slide);
    sounds->StopSound(AudioType::DropSlide);
  }
  if (ParticleSpawner* spark = _sparkParticle.Get()) spark->StopAndDestroy();
  soundStarted_ = false;
}

}  // namespace pruxa
