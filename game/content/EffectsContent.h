#pragma once

namespace pruxa {

// The magnet, trigger and bounds-changer level objects by template path.
struct EffectsPaths {
  static constexpr const char* kMagnet = "Level/Effects/Magnet";
  static constexpr const char* kFailZone = "Level/Effects/FailZone";
  static constexpr const char* kGrindPad = "Level/Effects/GrindPad";
  static constexpr const char* kBarrier = "Level/Effects/Barrier";
  static constexpr const char* kPusher = "Level/Effects/Pusher";
  static constexpr const char* kCornerLeft = "Level/Effects/CornerLeft";
  static constexpr const char* kCornerRight = "Level/Effects/CornerRight";
  static constexpr const char* kBridge = "Level/Effects/Bridge";
  static constexpr const char* kSplitRoad = "Level/Effects/SplitRoad";
  static constexpr const char* kCheckpoint = "Level/Effects/Checkpoint";
  static constexpr float kBridgeLength = 8;
  static constexpr float kSplitLength = 10;
};

// Registers the templates above with their materials. Safe to call again.
void RegisterEffectsContent();

}  // namespace pruxa
