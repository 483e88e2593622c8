#pragma once
#include "engine/core/Event.h"
#include "game/modes/dda/ILevelAdjuster.h"

namespace pruxa {

// The average share of heel pieces collected per standard level.
class DdaHeelCollectRatio : public ILevelAdjuster {
 public:
  static constexpr const char* TotalHeelLevelPlay = "TotalHeelLevelPlay";
  static constexpr const char* TotalHeelPercentage = "TotalHeelPercentage";

  DdaHeelCollectRatio();
  ~DdaHeelCollectRatio() override;
  float GetPercentage() override;
  void AddRatio(float percentage) override;
  void FinishAdjustment() override;

 private:
  void OnLevelEnded();
  engine::Subscription ended_{};
  bool listening_ = false;
};

}  // namespace pruxa
