#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa {

// The particle list: each effect's key and the path of its object template.
class ParticleListSo : public engine::DataAsset {
  ENGINE_TYPE(ParticleListSo)
 public:
  static constexpr const char* kPath = "Particles/ParticleList";
  struct Particle {
    std::string Key;
    std::string Path;
  };
  std::vector<Particle> ParticleList;
};
ENGINE_JSON(ParticleListSo::Particle, Key, Path)
ENGINE_JSON(ParticleListSo, ParticleList)

// Finds effect templates by key for the scene's particle spawners.
class ParticleManager : public engine::Component {
  ENGINE_TYPE(ParticleManager)
 public:
  static inline engine::Ref<ParticleManager> Instance;

  engine::ResRef<ParticleListSo> ParticleList{ParticleListSo::kPath};  // editor data

  void Awake() override;

  // The template of the first entry with exactly this key, fetched from its path on every call; null when none.
  const engine::Template* GetParticle(std::string_view key) const;
};

}  // namespace pruxa
