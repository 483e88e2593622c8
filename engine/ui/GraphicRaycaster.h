#pragma once
#include "engine/core/Component.h"

namespace engine {

// Lets the graphics of its canvas (the nearest one above them) catch and block pointer rays.
class GraphicRaycaster : public Component {
  ENGINE_TYPE(GraphicRaycaster)
};

}  // namespace engine
