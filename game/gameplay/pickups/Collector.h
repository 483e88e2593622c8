#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The character's pickup box: collects what it touches. It does not ask whether a level is being played; the
// pickups guard themselves.
class Collector : public engine::Component {
  ENGINE_TYPE(Collector)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace pruxa
