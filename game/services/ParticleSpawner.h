#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace pruxa {

// Plays the effect registered under its key, made lazily as its child. Its effect is the first active particle
// system on its own object or below; a stopped effect is destroyed, so the next play makes a fresh one.
class ParticleSpawner : public engine::Component {
  ENGINE_TYPE(ParticleSpawner)
 public:
  // Editor data.
  std::string particleKey;
  bool SpawnOnEnable = false;

  void OnEnable() override;
  void OnDisable() override;

  // Creates the effect when there is none (nothing for an unknown key), then restarts it.
  void SpawnAndPlayParticle();
  // The effect's object, created when there is none; null for an unknown key.
  engine::GameObject* GetParticle();
  void StopAndDestroy();
  engine::ParticleSystem* Effect() const { return GetComponentInChildren<engine::ParticleSystem>(); }

 private:
  engine::GameObject* Create();
};

}  // namespace pruxa
