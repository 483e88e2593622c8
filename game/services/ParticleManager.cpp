/*
 * Holds the scene's single particle manager and resolves effect keys through the particle list
 * asset.
 */
#include "game/services/ParticleManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace pruxa {

void ParticleManager::Awake() {
  // The list's type is registered before anything here reads the asset.
  engine::Resources::RegisterDataType<ParticleListSo>();
  if (Instance && Instance.Get() != this) {
    // The first manager stays the instance; a later one removes itself.
    engine::Destroy(*this);
    engine::Log::Error("Double ParticleManager Detected");
    return;
  }
  Instance = this;
}

const engine::Template* ParticleManager::GetParticle(std::string_view key) const {
  const ParticleListSo* list = ParticleList.Get();
  if (!list) return nullptr;
  // A linear, case-sensitive search: with duplicate keys the earlier entry wins.
  for (const auto& p : list->ParticleList)
    if (p.Key == key) return engine::Resources::Load<engine::Template>(p.Path);
  return nullptr;
}

}  // namespace pruxa
