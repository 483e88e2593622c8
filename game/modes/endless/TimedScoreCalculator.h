#pragma once

namespace pruxa::endless {

// The run's score: distance walked along z since the start, times the multiplier.
class TimedScoreCalculator {
 public:
  void StartTimer(float scoreMultiplier, float startPos);
  void StopTimer(float endPos);
  float GetScore(float livePos) const;
  float GetDistance(float distance) const { return distance / scoreMultiplier_; }
  void SetMultiplier(float scoreMultiplier) { scoreMultiplier_ = scoreMultiplier; }
  bool IsRunning() const { return isRunning_; }

 private:
  double startTime_ = 0, stopTime_ = 0;
  bool isRunning_ = false;
  float scoreMultiplier_ = 1;
  float startPos_ = 0, endPos_ = 0;
};

}  // namespace pruxa::endless
