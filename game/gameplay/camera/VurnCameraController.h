#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace pruxa {

// A camera controller of the waypoint kind: converts between world and screen points.
class VurnCameraController : public engine::Component {
 public:
  virtual std::string GetCurrentWayPoint() = 0;
  virtual engine::Vector3 GetScreenPoint(engine::Vector3 position) = 0;
  virtual engine::Vector3 GetWorldPoint(engine::Vector3 position) = 0;
};

}  // namespace pruxa
