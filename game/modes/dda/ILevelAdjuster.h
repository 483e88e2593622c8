#pragma once

namespace pruxa {

// A measure of how well the player does, kept across launches.
class ILevelAdjuster {
 public:
  virtual ~ILevelAdjuster() = default;
  virtual float GetPercentage() = 0;
  virtual void AddRatio(float percentage) = 0;
  // Stops counting.
  virtual void FinishAdjustment() = 0;
};

}  // namespace pruxa
