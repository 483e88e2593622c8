/*
 * Finds a level's movable scenery and applies its own sky.
 */
#include "game/core/EnvironmentManager.h"

#include "engine/core/Transform.h"

namespace pruxa {

engine::Transform* EnvironmentManager::GetDynamicEnv() const {
  for (engine::Transform* child : transform()->Children())
    if (child->gameObject()->CompareTag(kDynamicEnvTag) && !child->IsPendingDestroy()) return child;
  return nullptr;
}

void EnvironmentManager::SetEnvironmentColors() {
  // With no set assigned, the current sky and fog stay as they are.
  if (pruxa::EnvironmentSet* set = EnvironmentSet.Get()) set->ApplySkybox();
}

}  // namespace pruxa
