/*
 * Turns an optimization level into a call to reduce or restore, recording the defaults before
 * either.
 */
#include "game/services/device/OptimizationComponent.h"

#include "game/services/device/OptimizationManager.h"

namespace pruxa {

// Catches up with a level chosen before this component started; without a manager it counts as
// level 0.
void OptimizationComponent::Start() {
  EnsureRecorded();
  const OptimizationManager* manager = OptimizationManager::Instance.Get();
  OptimizationLevelChanged(manager ? manager->ActiveOptimizationLevel : 0);
}

void OptimizationComponent::OptimizationLevelChanged(int newLevel) {
  EnsureRecorded();
  if (newLevel == 0)
    ResetOptimization();
  else if (newLevel >= OptimizationLevel)
    Optimize();
}

void OptimizationComponent::EnsureRecorded() {
  if (recorded_) return;
  recorded_ = true;
  RecordDefaults();
}

}  // namespace pruxa
