#pragma once

namespace engine {
class GameObject;
}

namespace pruxa {

struct LegacyCameraPaths {
  // A level object: walking through it applies the older-format camera preset its level data names.
  static constexpr const char* kCameraShot = "Level/Effects/CameraShot";
  static constexpr const char* kWideShot = "Camera/Legacy/WideShot";
  static constexpr const char* kRunwayReturn = "Camera/Legacy/RunwayReturn";
  static constexpr const char* kWaypoints = "Camera/Waypoints/RunwayWaypoints";
};

// Registers the older camera preset and waypoint data types and the camera-shot level object. Safe to call
// again.
void RegisterLegacyCameraContent();

// Gives a hint overlay the game's world-to-screen conversion, with the runway waypoints.
void AddHintCameraController(engine::GameObject& hint);

}  // namespace pruxa
