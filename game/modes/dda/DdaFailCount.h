/*
 * An adjuster fed by level events alone; its counts live in the saved preferences, not in the
 * object.
 */
#pragma once
#include "engine/core/Event.h"
#include "game/modes/dda/ILevelAdjuster.h"

namespace pruxa {

// The share of standard level attempts that were completed.
class DdaFailCount : public ILevelAdjuster {
 public:
  // Keys of the saved counters: changing one starts its count again from 0.
  static constexpr const char* TotalFailForPlay = "TotalFailForPlay";
  static constexpr const char* CompletedLevel = "CompletedLevelForFail";

  DdaFailCount();
  ~DdaFailCount() override;
  float GetPercentage() override;
  void AddRatio(float) override {}
  void FinishAdjustment() override;

 private:
  void OnLevelEnded();
  void OnLevelComplete();
  // Kept so that the handlers, which capture `this`, can be removed.
  engine::Subscription ended_{}, completed_{};
  bool listening_ = false;
};

}  // namespace pruxa
