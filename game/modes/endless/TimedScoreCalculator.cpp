/*
 * Scores a run from z positions: StartTimer fixes the origin and multiplier, StopTimer the end. A
 * repeated start or stop is logged and changes nothing.
 */
#include "game/modes/endless/TimedScoreCalculator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace pruxa::endless {

void TimedScoreCalculator::StartTimer(float scoreMultiplier, float startPos) {
  if (isRunning_) {
    engine::Log::Warning("Timer has already been started!!");
    return;
  }
  scoreMultiplier_ = scoreMultiplier;
  startTime_ = engine::Time::TimeAsDouble();
  isRunning_ = true;
  startPos_ = startPos;
}

void TimedScoreCalculator::StopTimer(float endPos) {
  if (!isRunning_) {
    engine::Log::Warning("Timer has already been stopped!!");
    return;
  }
  stopTime_ = engine::Time::TimeAsDouble();
  isRunning_ = false;
  endPos_ = endPos;
}

float TimedScoreCalculator::GetScore(float livePos) const {
  // While running, the live position counts; afterwards the stored end does. From 10 to 60 with a
  // multiplier of 2 the score is 100.
  return ((isRunning_ ? livePos : endPos_) - startPos_) * scoreMultiplier_;
}

}  // namespace pruxa::endless
