#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/gameplay/camera/VurnCameraController.h"
#include "game/gameplay/camera/WaypointContainerSO.h"

namespace pruxa {

// The waypoint-kind camera controller of the game: converts through the camera rig's camera, the game camera.
// Screen points are pixels from the bottom left with z the distance in front of the camera.
class GameCameraController : public VurnCameraController {
  ENGINE_TYPE(GameCameraController)
 public:
  // Editor data, may be empty: the named camera poses GetCurrentWayPoint chooses from.
  engine::Ref<WaypointContainerSO> Waypoints;

  // The name of the waypoint nearest the game camera; empty without waypoints or camera.
  std::string GetCurrentWayPoint() override;
  // Without a game camera the point is returned unchanged, so a hint falls back to screen points.
  engine::Vector3 GetScreenPoint(engine::Vector3 position) override;
  engine::Vector3 GetWorldPoint(engine::Vector3 position) override;

 private:
  static engine::Camera* GameCamera();
};

}  // namespace pruxa
