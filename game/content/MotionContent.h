#pragma once

namespace pruxa {

// The beam, ice, roller, split-rail and zipline sections by template path, with the assets the character's
// states refer to.
struct MotionPaths {
  static constexpr const char* kBeam = "Level/Motion/Beam";
  static constexpr const char* kIce = "Level/Motion/Ice";
  static constexpr const char* kRoller = "Level/Motion/Roller";
  static constexpr const char* kSplitRails = "Level/Motion/SplitRails";
  static constexpr const char* kZipline = "Level/Motion/Zipline";
  // The wide and the thin trail the ice copies at every contact.
  static constexpr const char* kIceTrail = "Level/Motion/IceTrail";
  static constexpr const char* kIceTrailThin = "Level/Motion/IceTrailThin";
  static constexpr const char* kZiplineCamera = "Camera/ZiplineConfig";
  static constexpr const char* kPolishCurve = "Curves/SplitPolish";
  // Each section runs this far along the runway from its placed origin to its exit trigger.
  static constexpr float kSectionLength = 12;
};

// Registers the templates above with their materials, the zipline camera preset and the bounce curve.
// Safe to call again.
void RegisterMotionContent();

}  // namespace pruxa
