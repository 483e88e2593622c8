#pragma once

namespace engine {
class GameObject;
}

namespace pruxa {

// Moving obstacles, jump ramps, the ball launcher and the door puzzle by template path; the level lists place
// them as obstacles 50 to 62 (see LevelParts).
struct ObstaclePaths {
  static constexpr const char* kSlider = "Level/Moving/Slider";
  static constexpr const char* kTurntable = "Level/Moving/Turntable";
  static constexpr const char* kWiper = "Level/Moving/Wiper";
  static constexpr const char* kSwingGate = "Level/Moving/SwingGate";
  static constexpr const char* kPulse = "Level/Moving/Pulse";
  static constexpr const char* kPulseDoubleSided = "Level/Moving/PulseDoubleSided";
  static constexpr const char* kSeesaw = "Level/Moving/Seesaw";
  static constexpr const char* kRails = "Level/Moving/Rails";
  static constexpr const char* kEdges = "Level/Moving/Edges";
  static constexpr const char* kJumpRamp = "Level/Jump/Ramp";
  static constexpr const char* kBallLauncher = "Level/Ball/Launcher";
  static constexpr const char* kDoorPuzzle = "Level/Door/Puzzle";
  static constexpr const char* kDoor = "Level/Door/Door";
  static constexpr const char* kButton = "Level/Door/Button";
  static constexpr const char* kBarricade = "Level/Door/Barricade";
  static constexpr const char* kDoorColors = "Doors/ColorTable";
  static constexpr const char* kJumpCamera = "Camera/JumperConfig";
  static constexpr const char* kPulseMaterial = "Materials/PulsingObstacle";
  static constexpr const char* kSeesawCurve = "Curves/SeesawTip";
};

// Registers the templates above with their materials, the door colour table, the ramp's camera preset and the
// seesaw's curve. Safe to call again.
void RegisterObstacleContent();

// The scene part the pulsing obstacles need: the manager keeping equal pulses in step.
engine::GameObject* CreateScaledObstacleManager();

}  // namespace pruxa
