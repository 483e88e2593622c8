#pragma once
#include "engine/core/Component.h"

namespace pruxa {

// A reducible part of the scene: reduced once the optimization level reaches its threshold, restored at level 0.
class OptimizationComponent : public engine::Component {
 public:
  int OptimizationLevel = 1;  // the threshold

  void Start() override;
  virtual void Optimize() = 0;
  virtual void ResetOptimization() = 0;
  // Level 0 restores, a level at or above the threshold reduces, a lower one leaves the state as it is.
  void OptimizationLevelChanged(int newLevel);

 protected:
  // Each variant notes what it restores before its first change, so a component reduced before it first ran
  // (an inactive one) does not later take its reduced state for its default.
  void EnsureRecorded();
  virtual void RecordDefaults() {}

 private:
  bool recorded_ = false;
};

}  // namespace pruxa
