#pragma once

namespace pruxa {

// Runway steps and walls by template path; the level lists place them as obstacles 20 to 22 (steps 1 to 3 high)
// and 30 and 31 (walls 1 and 2 high).
struct RunwayPaths {
  static constexpr const char* kStep1 = "Level/Step/Step1";
  static constexpr const char* kStep2 = "Level/Step/Step2";
  static constexpr const char* kStep3 = "Level/Step/Step3";
  static constexpr const char* kWall1 = "Level/Wall/Wall1";
  static constexpr const char* kWall2 = "Level/Wall/Wall2";
  static constexpr float kStepLength = 6;  // along the runway, from the placed position forward
  static constexpr float kWidth = 4;
};

// Registers the step templates (solid blocks 1, 2 or 3 high on the step layer) and the walls (glass panels the
// character walks through), with their materials. Safe to call again.
void RegisterRunwayContent();

}  // namespace pruxa
