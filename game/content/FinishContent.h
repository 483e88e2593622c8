#pragma once

namespace pruxa {

// The finish line and the podium behind it; the level lists name them as obstacles 40 and 41.
struct FinishPaths {
  static constexpr const char* kFinishLine = "Level/Finish/FinishLine";
  static constexpr const char* kPodium = "Level/Finish/Podium";
  static constexpr const char* kAudienceAnimator = "Animators/Audience";
  static constexpr int kSteps = 10;           // step i (1-based) is i units high and pays x i
  static constexpr float kStepLength = 2;     // along the runway
  static constexpr float kEndLength = 20;     // the top platform the victory walk crosses
};

// Registers the finish line (the trigger that turns failed steps into a completion) and the podium (steps with
// their multiplier triggers and labels, the end trigger, spectators), with their materials. Safe to call again.
void RegisterFinishContent();

}  // namespace pruxa
