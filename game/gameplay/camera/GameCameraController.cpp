/*
 * Answers waypoint, screen point and world point queries through the rig's camera, which is looked
 * up again on each call, so a missing rig or camera yields an empty name or the unchanged point.
 */
#include "game/gameplay/camera/GameCameraController.h"

#include <limits>

#include "engine/core/Transform.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

using engine::Vector3;

engine::Camera* GameCameraController::GameCamera() {
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  return rig ? rig->Camera() : nullptr;
}

std::string GameCameraController::GetCurrentWayPoint() {
  const engine::Camera* camera = GameCamera();
  const WaypointContainerSO* container = Waypoints.Get();
  if (!camera || !container) return {};
  const Vector3 at = camera->transform()->Position();
  std::string nearest;
  // Starting from infinity lets the first loaded waypoint win at any finite distance. The strict
  // comparison keeps the earlier entry on a tie: distances 4, 2, 2 pick the second.
  float best = std::numeric_limits<float>::infinity();
  for (const auto& ref : container->WaypointList) {
    const WaypointSO* waypoint = ref.Get();
    if (!waypoint) continue;
    const float d = Vector3::Distance(at, waypoint->Position);
    if (d < best) {
      best = d;
      nearest = waypoint->Name();
    }
  }
  return nearest;
}

Vector3 GameCameraController::GetScreenPoint(Vector3 position) {
  const engine::Camera* camera = GameCamera();
  return camera ? camera->WorldToScreenPoint(position) : position;
}

Vector3 GameCameraController::GetWorldPoint(Vector3 position) {
  const engine::Camera* camera = GameCamera();
  return camera ? camera->ScreenToWorldPoint(position) : position;
}

}  // namespace pruxa
