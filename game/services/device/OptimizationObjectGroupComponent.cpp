/*
 * Switches the listed objects off to reduce the scene and on again to restore it. No earlier state
 * is recorded, so a reset activates each target that still exists.
 */
#include "game/services/device/OptimizationObjectGroupComponent.h"

namespace pruxa {

void OptimizationObjectGroupComponent::Optimize() {
  for (const auto& target : TargetObjectGroups)
    if (engine::GameObject* go = target.Get()) go->SetActive(false);
}

void OptimizationObjectGroupComponent::ResetOptimization() {
  for (const auto& target : TargetObjectGroups)
    if (engine::GameObject* go = target.Get()) go->SetActive(true);
}

void OptimizationObjectGroupComponent::GetObjectGroup() { TargetObjectGroups.emplace_back(gameObject()); }

}  // namespace pruxa
