/*
 * Contact starts the winning walk and schedules confetti and level completion; pressing button 0
 * during the wait runs both at once. isActive_ marks that wait: it turns away repeated contacts
 * and lets Update react to presses.
 */
#include "game/gameplay/BonusFinisher.h"

#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "game/economy/DSManager.h"
#include "game/gameplay/CharacterStateController.h"
#include "game/gameplay/FinishManager.h"
#include "game/gameplay/Interactor.h"

namespace pruxa {

void BonusFinisher::OnInteracted(Interactor& interactor) {
  if (isActive_) return;
  isActive_ = true;
  if (CharacterStateController* states = interactor.StateController())
    states->SetState(CharacterStateController::States::WinWalk);
  particleTween_ = engine::Tweens::DelayedCall(ParticleDelay, [this] { PlayConfettiParticles(); }).SetTarget(*this);
  walkTween_ = engine::Tweens::DelayedCall(WalkDelay, [this] { CompleteLevel(); }).SetTarget(*this);
  BonusFinished.Raise();
  DSManager::GetInstance().TriggerLevelComplete();
}

void BonusFinisher::Update() {
  if (!isActive_ || !engine::Input::GetMouseButtonDown(0)) return;
  // Each pending call is killed before its work is done by hand, otherwise it would run again when
  // its delay ends.
  particleTween_.Kill();
  PlayConfettiParticles();
  walkTween_.Kill();
  CompleteLevel();
}

void BonusFinisher::PlayConfettiParticles() {
  for (const auto& spawner : ConfettiParticles)
    if (ParticleSpawner* s = spawner.Get()) s->SpawnAndPlayParticle();
}

void BonusFinisher::CompleteLevel() {
  // Cleared first, so later presses no longer reach the finish manager.
  isActive_ = false;
  if (FinishManager::Instance) FinishManager::Instance->CompleteLevel();
}

}  // namespace pruxa
