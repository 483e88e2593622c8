#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace pruxa {

struct MaterialSwap {
  engine::Ref<engine::Material> Old;
  engine::Ref<engine::Material> New;
};

// A scene-authoring tool: swaps ground materials on every mesh renderer, inactive ones included.
class GroundColorSetHelper : public engine::Component {
  ENGINE_TYPE(GroundColorSetHelper)
 public:
  std::vector<MaterialSwap> Pairs;  // editor data

  void Apply();
};

}  // namespace pruxa
