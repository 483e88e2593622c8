#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Marks the lights of a level's environment that the map shows and hides with it.
class SkyLightController : public engine::Component {
  ENGINE_TYPE(SkyLightController)
};

}  // namespace pruxa
