#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/pickups/ISaver.h"

namespace pruxa {

// Level data of the side edges: which of them are shown.
struct EdgeData {
  bool LeftEdgeEnabled = false;
  bool RightEdgeEnabled = false;
};
ENGINE_JSON_NAMED(EdgeData, (LeftEdgeEnabled, "_l"), (RightEdgeEnabled, "_r"))

// Side edges shown by the level data, each one unit wide in the world whatever its parent's scale.
class EdgeSaver : public engine::Component, public ISaver {
  ENGINE_TYPE(EdgeSaver)
 public:
  engine::Ref<engine::Transform> leftEdge;
  engine::Ref<engine::Transform> rightEdge;

  std::string GetData() override;
  void LoadData(const std::string& data) override;
};

}  // namespace pruxa
