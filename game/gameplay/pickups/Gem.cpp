/*
 * Credits one gem to whoever collects it, then retires the object with particles, a shrink and a
 * sound. ResetObject undoes all of this so the same object can be used again, relying on the scale
 * stored in Awake.
 */
#include "game/gameplay/pickups/Gem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GemManager.h"
#include "game/gameplay/pickups/PickupMotion.h"
#include "game/services/Audio.h"

namespace pruxa {

void Gem::Awake() {
  defaultScale_ = transform()->LocalScale();
  if (!collider) collider = GetComponent<engine::Collider>();
}

engine::Vector3 Gem::Position() const { return transform()->Position(); }

void Gem::OnCollect(CollectorType collectorType) {
  GemManager::AddGemInGame(1, collectorType);
  // The collider and the flag go off at once, before the shrink, so a second touch during the
  // animation cannot count the gem again.
  if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
  isCollectable_ = false;
  if (ParticleSpawner* p = particle.Get()) p->SpawnAndPlayParticle();
  ShrinkAndSwitchOff(*this);
  Audio::Play(AudioType::CollectGemInGame);
}

void Gem::ResetObject() {
  // Motion stops before the scale is restored, as a shrink still running would go on changing it.
  StopPickupMotion(*this);
  if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
  isCollectable_ = true;
  gameObject()->SetActive(true);
  transform()->SetLocalScale(defaultScale_);
}

void Gem::DisableObject() { gameObject()->SetActive(false); }

// Each call toggles the shape: a rail gem gets the sphere of radius 0.4, any other gem the box 10
// high. Calling it twice returns to the first shape.
void Gem::ChangeColliderForRail() {
  const bool wasFirstRail = isFirstRail;
  isFirstRail = !isFirstRail;
  // The gem's current collider goes, whatever its shape, so the object never carries two.
  if (engine::Collider* old = collider.Get()) engine::DestroyImmediate(*old);
  engine::Collider* made = nullptr;
  if (wasFirstRail) {
    auto* sphere = gameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.4f);
    made = sphere;
  } else {
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 10, 1});
    made = box;
  }
  // Pickup works through trigger events, so a solid collider would block the character and never
  // reach Collector.
  made->SetIsTrigger(true);
  collider = made;
}

}  // namespace pruxa
