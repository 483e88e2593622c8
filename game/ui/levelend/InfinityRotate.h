#pragma once
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

ENGINE_ENUM(RotateAxis, int, None = 0, X = 1, Y = 2, Z = 4);

// An endless linear spin of its own transform about one axis, `Speed` turns per second.
class InfinityRotate : public engine::Component {
  ENGINE_TYPE(InfinityRotate)
 public:
  RotateAxis Axis = RotateAxis::Z;
  float Speed = 0.3f;

  void StartRotate();
  // Completes the transform's tweens, which ends the spin at the end of its turn.
  void FinishRotate();
};

}  // namespace pruxa
