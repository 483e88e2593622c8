#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Spawns the particle effect registered under its key as a child and restarts it.
class ParticleSpawner : public engine::Component {
  ENGINE_TYPE(ParticleSpawner)
 public:
  std::string particleKey;  // editor data

  void SpawnAndPlayParticle();
  void StopAndDestroy();

  // The particle list: key to template path.
  static inline std::map<std::string, std::string> ParticleList;
};

}  // namespace pruxa
