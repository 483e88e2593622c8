#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace pruxa {

// Recolours the runway edge: the shared "EdgeMaterial" of the first active mesh renderer below it.
class EdgeColorManager : public engine::Component {
  ENGINE_TYPE(EdgeColorManager)
 public:
  static constexpr const char* kEdgeMaterialName = "EdgeMaterial";
  engine::Ref<engine::Material> EdgeMaterial;  // set by ChangeEdgeColor

  void ChangeEdgeColor(engine::Color color);
};

}  // namespace pruxa
