#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace pruxa {

// Start, stop and rate of the particle system on its object, for bindings set while authoring.
class ParticleFollower : public engine::Component {
  ENGINE_TYPE(ParticleFollower)
 public:
  void Awake() override;
  void StartParticle();
  void StopParticle();
  void AdjustSpeed(float speed);

 private:
  engine::Ref<engine::ParticleSystem> particle_;
  bool playing_ = false;
};

}  // namespace pruxa
