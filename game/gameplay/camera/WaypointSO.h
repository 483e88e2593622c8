#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// A camera pose of the waypoint kind: position, Euler rotation and field of view.
class WaypointSO : public engine::DataAsset {
  ENGINE_TYPE(WaypointSO)
 public:
  engine::Vector3 Position;
  engine::Vector3 Rotation;
  float FieldOfView = 60;
};
ENGINE_JSON(WaypointSO, Position, Rotation, FieldOfView)

}  // namespace pruxa
