#pragma once
#include <string>

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace pruxa {

// Asset paths of the camera presets and the light presets.
struct CameraPaths {
  static constexpr const char* kStart = "Camera/StartConfig";
  static constexpr const char* kNewIntroZoomOut = "Camera/NewIntroZoomOutConfig";
  static constexpr const char* kCheckpointStart = "Camera/CheckpointStartConfig";
  static constexpr const char* kCheckpointGameplay = "Camera/CheckpointGameplayConfig";
  static constexpr const char* kGameplay = "Camera/GameplayConfig";
  static constexpr const char* kGameplayAb = "Camera/GameplayAbConfig";
  static constexpr const char* kFail = "Camera/FailConfig";
  static constexpr const char* kWin = "Camera/WinConfig";
  static constexpr const char* kPodium = "Camera/PodiumConfig";
  static constexpr const char* kNewPodium = "Camera/NewPodiumConfig";
  static constexpr const char* kDirectSalesPodium = "Camera/DirectSalesPodiumConfig";
  static constexpr const char* kPresets[] = {kStart, kNewIntroZoomOut, kCheckpointStart, kCheckpointGameplay,
                                             kGameplay, kGameplayAb, kFail, kWin, kPodium, kNewPodium,
                                             kDirectSalesPodium};

  static constexpr const char* kInGameValue = "Light/InGameValue";
  static constexpr const char* kInGameShadowStrength = "Light/InGameShadowStrength";
  static constexpr const char* kInGameIntensity = "Light/InGameIntensity";
  static constexpr const char* kRoomShadowStrength = "Light/RoomShadowStrength";
  static constexpr const char* kRoomIntensity = "Light/RoomIntensity";
};

// Registers the preset and shared-variable data types and the green-screen material. Safe to call again.
void RegisterCameraContent();

// The camera rig's two markers under the character's root: follow at the feet, track ahead at chest height.
void AddCameraMarkers(engine::GameObject& character);

// Makes a runway segment able to switch its ground to the green-screen material.
void AddLevelSegment(engine::GameObject& segment, engine::Renderer& ground, const std::string& defaultMaterial);

// The game's view in the current world: the scene's fog, the camera rig (rig, presets, heel offset, camera), the
// directional light with its presets, the default ground under the start with its spinning signs, and the city
// silhouette.
// Opens its own build batch.
void BuildGameView();

}  // namespace pruxa
