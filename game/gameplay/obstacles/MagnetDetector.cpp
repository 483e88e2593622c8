/*
 * Runs the life of a magnet pickup: it pulses, is touched, rides with the character while its
 * timer runs down, then switches itself off. The isActive flag gates both the timer in Update and
 * the search for pickups in FixedUpdate; the pull itself is inherited. Start records the authored
 * scale and trigger setting, which the later steps change and ResetObject needs to restore.
 */
#include "game/gameplay/obstacles/MagnetDetector.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/heels/ModelHeightController.h"

namespace pruxa {

void MagnetDetector::Start() {
  if (!CheckMagnetEnabled()) {
    gameObject()->SetActive(false);
    return;
  }
  collider_ = GetComponent<engine::Collider>();
  if (collider_) authoredTrigger_ = collider_->IsTrigger();
  baseScale_ = transform()->LocalScale();
  // Set after the remote check, which may have replaced CoolDown.
  timer = CoolDown;
  StartPulse();
}

void MagnetDetector::StartPulse() {
  pulse_.Kill();
  // The old pulse may have stopped halfway, so the scale goes back to its base first; otherwise
  // the new swing would run between that size and 1.4 times the base.
  transform()->SetLocalScale(baseScale_);
  pulse_ = engine::Tweens::Scale(*transform(), baseScale_ * kPulseScale, kPulseSeconds)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

void MagnetDetector::OnInteracted(Interactor& interactor) {
  // A second contact while riding must not restart the effect.
  if (isActive) return;
  // SetAuraPosition finds the character through this sensor, so it is stored before that call.
  interactor_ = &interactor;
  OnTimerCountDown.Raise(1.0f);
  if (engine::GameObject* mesh = _mesh.Get()) mesh->SetActive(false);
  if (engine::Collider* c = collider_.Get()) c->SetIsTrigger(true);
  isActive = true;
  SetAuraPosition();
  if (engine::Transform* character = interactor.transform()->Parent()) {
    transform()->SetParent(character);
    transform()->SetLocalPosition(engine::Vector3::Zero());
  }
}

void MagnetDetector::SetAuraPosition() {
  engine::GameObject* aura = AuraEffect.Get();
  Interactor* sensor = Sensor();
  engine::Transform* character = sensor ? sensor->transform()->Parent() : nullptr;
  if (!aura || !character) return;
  auto* heights = character->GetComponentInChildren<ModelHeightController>(true);
  // The aura hangs on the model position when there is one, otherwise on the character's own
  // transform.
  engine::Transform* model = heights && heights->GetModelPos() ? heights->GetModelPos() : character;
  aura->transform()->SetParent(model);
  aura->transform()->SetLocalPosition(engine::Vector3::Zero());
  aura->transform()->SetLocalScale({2, 2, 2});
  aura->SetActive(true);
}

void MagnetDetector::Update() {
  if (!isActive) return;
  timer -= engine::Time::DeltaTime();
  RaiseCountDown();
  if (timer > 0) return;
  isActive = false;
  // The frame that crosses zero may just have raised a slightly negative share; this leaves
  // listeners at exactly 0.
  OnTimerCountDown.Raise(0.0f);
  ParkAura();
  gameObject()->SetActive(false);
}

void MagnetDetector::FixedUpdate() {
  // The sphere covers all layers and includes triggers, and it moves with the character once the
  // magnet is her child. Heel parts are caught in any case, gems only with CollectGem. Each new
  // catch aims at where she is at that step.
  if (!isActive) return;
  // Pickups stay in range until they are taken, so each is caught again at every step until then.
  for (engine::Collider* c : engine::Physics::OverlapSphere(transform()->Position(), Radius, ~0,
                                                             engine::QueryTriggers::Collide)) {
    engine::GameObject* go = c->gameObject();
    if (auto* heel = go->GetComponent<HeelPart>()) Catch(*heel);
    if (CollectGem)
      if (auto* gem = go->GetComponent<Gem>()) Catch(*gem);
  }
}

void MagnetDetector::ResetObject() {
  isActive = false;
  interactor_ = nullptr;
  timer = CoolDown;
  if (engine::GameObject* mesh = _mesh.Get()) mesh->SetActive(true);
  if (engine::Collider* c = collider_.Get()) c->SetIsTrigger(authoredTrigger_);
  if (engine::GameObject* aura = AuraEffect.Get()) {
    aura->SetActive(false);
    // The aura was left on the character or parked without a parent, so it is taken back here for
    // the next touch.
    aura->transform()->SetParent(transform(), false);
    aura->transform()->SetLocalPosition(engine::Vector3::Zero());
  }
  // Before Start the base scale is not recorded yet, and Start begins the pulse itself.
  if (HasStarted()) StartPulse();
}

}  // namespace pruxa
