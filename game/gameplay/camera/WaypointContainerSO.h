#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"
#include "game/gameplay/camera/WaypointSO.h"

namespace pruxa {

// An ordered list of camera waypoints, each its own asset.
class WaypointContainerSO : public engine::DataAsset {
  ENGINE_TYPE(WaypointContainerSO)
 public:
  std::vector<engine::ResRef<WaypointSO>> WaypointList;
};
ENGINE_JSON(WaypointContainerSO, WaypointList)

}  // namespace pruxa
