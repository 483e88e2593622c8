#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ParticleSpawner.h"
#include "game/ui/popups/DirectSalesConfettiController.h"
#include "game/ui/base/IUiBase.h"

namespace pruxa {

// Confetti effects played together in the running campaign's colours; none shows at scene start.
class ConfettiUiController : public IUiBase {
  ENGINE_TYPE(ConfettiUiController)
 public:
  std::vector<engine::Ref<ParticleSpawner>> Confetti;
  engine::Ref<pruxa::DirectSalesConfettiController> DirectSalesConfettiController;  // optional

  // Clears confetti left from the scene's set-up; a Play made before this first frame stands.
  void Start() override {
    if (!played_) Stop();
  }
  void Play();
  void Stop();

 private:
  bool played_ = false;
};

}  // namespace pruxa
