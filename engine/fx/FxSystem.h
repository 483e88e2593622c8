#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

// Steps the enabled particle systems and trails of one World once per frame, after the animators, with
// scaled frame time, in the order they were enabled.
class FxSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);
  void Add(TrailRenderer& t);
  void Remove(TrailRenderer& t);

  void EffectsStep() override;

 private:
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine
