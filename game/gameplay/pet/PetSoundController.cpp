/*
 * Plays the pet's sound from two triggers, the level start event and a random countdown in Update,
 * both held back by CanPlay until the pet is active and the game is playing.
 */
#include "game/gameplay/pet/PetSoundController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/gameplay/pet/PetController.h"
#include "game/services/Audio.h"

namespace pruxa {

void PetSoundController::Awake() { petController_ = GetComponentInParent<PetController>(true); }

void PetSoundController::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &PetSoundController::PlaySound);
}

void PetSoundController::OnDisable() { subscriptions_.Clear(); }

bool PetSoundController::CanPlay() const {
  const PetController* pet = petController_.Get();
  const GameManager* game = GameManager::Instance.Get();
  return pet && pet->IsActive && game && game->IsPlaying;
}

void PetSoundController::Update() {
  // Time outside play is not counted: the drawn interval and the timer are kept, and the countdown
  // resumes where it stopped.
  if (!CanPlay()) return;
  if (!randomGenerated_) {
    generatedTime_ = engine::Random::Range(5, 10);
    randomGenerated_ = true;
  }
  timer_ += engine::Time::DeltaTime();
  if (timer_ < static_cast<float>(generatedTime_)) return;
  timer_ = 0;
  randomGenerated_ = false;
  PlaySound();
}

void PetSoundController::PlaySound() {
  // Checked again here because the level start event calls this directly, without passing through
  // Update.
  if (!CanPlay()) return;
  Audio::PlayWithVolume(AudioType, AudioVolume);
}

}  // namespace pruxa
