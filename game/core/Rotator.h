#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// A decoration that starts at a random heading and spins about its own up axis.
class Rotator : public engine::Component {
  ENGINE_TYPE(Rotator)
 public:
  float rotateSpeed = 30.0f;  // degrees per second

  void Start() override;
  void Update() override;
};

}  // namespace pruxa
