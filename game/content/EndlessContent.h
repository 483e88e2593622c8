#pragma once

namespace pruxa {

class EndlessManager;

// The endless run's shipped data (assets/Endless) and templates.
struct EndlessPaths {
  static constexpr const char* kSegmentLists = "Endless/SegmentLists";
  static constexpr const char* kSpeedCurve = "Endless/SpeedCurve";
  static constexpr const char* kCheckpoint = "Endless/Checkpoint";
  static constexpr const char* kScoreCheckPoint = "Endless/ScoreCheckPoint";
};

void RegisterEndlessContent();
// Puts the segment stream, the run's clock and the speed-up with its wind on the manager's object.
void ConfigureEndlessRun(EndlessManager& manager);

}  // namespace pruxa
