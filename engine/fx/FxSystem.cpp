/*
 * Components add themselves here on enable and leave on disable; each frame the particle systems
 * are stepped before the trails, all with the same delta time.
 */
#include "engine/fx/FxSystem.h"

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace engine {
namespace {
template <class T>
void Drop(std::vector<Ref<T>>& list, T* item) {
  // Refs that no longer resolve are swept out in the same pass.
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
}
}  // namespace

void FxSystem::Add(ParticleSystem& p) { particles_.emplace_back(&p); }
void FxSystem::Remove(ParticleSystem& p) { Drop(particles_, &p); }
void FxSystem::Add(TrailRenderer& t) { trails_.emplace_back(&t); }
void FxSystem::Remove(TrailRenderer& t) { Drop(trails_, &t); }

void FxSystem::EffectsStep() {
  const float dt = Time::DeltaTime();
  // An entry pending destruction is skipped here but stays listed until it is removed.
  for (size_t i = 0; i < particles_.size(); ++i)
    if (ParticleSystem* p = particles_[i].Get(); p && !p->IsPendingDestroy()) p->Simulate(dt);
  for (size_t i = 0; i < trails_.size(); ++i)
    if (TrailRenderer* t = trails_[i].Get(); t && !t->IsPendingDestroy()) t->Step(dt);
}

}  // namespace engine
