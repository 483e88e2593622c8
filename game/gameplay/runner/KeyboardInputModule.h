#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/runner/InputModule.h"

namespace pruxa {

// Offset from the "Horizontal" and "Vertical" axes only; Delta stays zero, so it cannot steer the runner.
class KeyboardInputModule : public InputModule {
  ENGINE_TYPE(KeyboardInputModule)
 public:
  void Update() override;
};

}  // namespace pruxa
