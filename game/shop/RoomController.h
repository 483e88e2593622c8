#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace pruxa {

// How a room wants the scene's directional light.
struct RoomLightData {
  float LightIntensity = 0.7f;
  engine::Vector3 LightDirection{50, 30, 0};  // Euler angles
};

// On a room template's root. Only its light so far: items, fog and camera come with the rooms.
class RoomController : public engine::Component {
  ENGINE_TYPE(RoomController)
 public:
  std::optional<RoomLightData> LightData;
};

}  // namespace pruxa
