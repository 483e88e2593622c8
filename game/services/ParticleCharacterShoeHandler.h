#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

// The effect under the runway character's shoes: prepared when enabled, playing from level start to level end.
class ParticleCharacterShoeHandler : public engine::Component {
  ENGINE_TYPE(ParticleCharacterShoeHandler)
 public:
  engine::Ref<ParticleSpawner> particleSpawner;  // editor data

  void OnEnable() override;
  void OnDisable() override;
  void StartParticle();
  void StopParticle();

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
