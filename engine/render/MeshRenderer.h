#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with its materials (one per sub-mesh; one sub-mesh today).
class MeshRenderer : public Renderer {
  ENGINE_TYPE(MeshRenderer)
};

}  // namespace engine
