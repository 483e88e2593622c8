#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ParticleSpawner.h"
#include "game/ui/IUiBase.h"

namespace pruxa {

// Confetti effects played together over the screens; none shows at scene start.
class ConfettiUiController : public IUiBase {
  ENGINE_TYPE(ConfettiUiController)
 public:
  std::vector<engine::Ref<ParticleSpawner>> Confetti;

  void Start() override { Stop(); }
  void Play();
  void Stop();
};

}  // namespace pruxa
