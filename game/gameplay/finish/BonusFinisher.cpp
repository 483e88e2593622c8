/*
 * Plays out the end of a level. The first contact starts the win walk and two timers, 0.3 s to the
 * confetti and 2.5 s to the completion by default, and a tap while the walk is active completes
 * the level at once. isActive_ marks that window: contact sets it, completion clears it, and taps
 * outside it are ignored. The level is ended through FinishManager, which holds the multiplier.
 */
#include "game/gameplay/finish/BonusFinisher.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/economy/DSManager.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/pickups/Interactor.h"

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
  particleTween_.Kill();
  PlayConfettiParticles();
  // Without this kill the pending timer would call CompleteLevel a second time after the tap.
  walkTween_.Kill();
  CompleteLevel();
}

void BonusFinisher::PlayConfettiParticles() {
  const DSType campaign = GameConstants::DIRECT_SALES_TYPE();
  for (const auto& spawner : ConfettiParticles) {
    ParticleSpawner* s = spawner.Get();
    if (!s) continue;
    s->SpawnAndPlayParticle();
    DirectSalesConfettiController* tint = ConfettiColorController.Get();
    if (!tint) continue;
    // One confetti that cannot be coloured leaves the others playing in their colours.
    try {
      // A ParticleSpawner on the spawner's first child is tinted in preference to the spawner
      // itself; with no child, or none of that type on it, the outer one is tinted.
      engine::Transform* first = s->transform()->ChildCount() > 0 ? s->transform()->GetChild(0) : nullptr;
      ParticleSpawner* inner = first ? first->gameObject()->GetComponent<ParticleSpawner>() : nullptr;
      tint->Initialize(campaign, inner ? *inner : *s);
    } catch (const std::exception&) {
      engine::Log::Error("DS Confetti Init Failed");
    }
  }
}

void BonusFinisher::CompleteLevel() {
  isActive_ = false;
  if (FinishManager::Instance) FinishManager::Instance->CompleteLevel();
}

}  // namespace pruxa
