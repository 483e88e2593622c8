#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The development-build overlay: removes its object as soon as it is made.
class DevBuildUIController : public engine::Component {
  ENGINE_TYPE(DevBuildUIController)
 public:
  void Awake() override;
};

}  // namespace pruxa
