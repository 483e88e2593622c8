#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/pickups/ICollectable.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

// A gem on the runway: one gem into the in-level cache of whoever takes it.
class Gem : public engine::Component, public IPetCollectable, public IResetable {
  ENGINE_TYPE(Gem)
 public:
  engine::Ref<engine::Collider> collider;    // its trigger; the first collider on its object when unset
  engine::Ref<ParticleSpawner> particle;     // authoring
  bool isFirstRail = false;                  // authoring

  void Awake() override;
  bool IsCollectable() const override { return isCollectable_; }
  void OnCollect(CollectorType collectorType) override;
  engine::Vector3 Position() const override;
  void ResetObject() override;
  void DisableObject();
  // Authoring: a gem on a rail takes a tall box, elsewhere a small sphere.
  void ChangeColliderForRail();

 private:
  engine::Vector3 defaultScale_ = engine::Vector3::One();
  bool isCollectable_ = true;
};

}  // namespace pruxa
