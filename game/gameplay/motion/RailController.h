#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/pickups/ISaver.h"

namespace pruxa {

// Level data of a rail pair: half the distance between the rails.
struct RailData {
  float Space = 0;
};
ENGINE_JSON_NAMED(RailData, (Space, "_s"))

// Two rails set apart by the level data, with trigger boxes as wide as the opening.
class RailController : public engine::Component, public ISaver {
  ENGINE_TYPE(RailController)
 public:
  float space = 0;
  std::array<engine::Ref<engine::Transform>, 2> rails;
  std::array<engine::Ref<engine::BoxCollider>, 2> triggers;

  void UpdateRailOpening();
  std::string GetData() override;
  void LoadData(const std::string& data) override;
};

}  // namespace pruxa
