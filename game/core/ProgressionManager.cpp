#include "game/core/ProgressionManager.h"

#include "engine/core/Log.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

void ProgressionManager::Awake() {
  if (Instance && Instance.Get() != this)
    engine::Log::Warning(Name() + " is already in the scene and previous one has destroyed.");
  if (!ClaimInstance(this, Instance)) return;
  firstUpgradeDone_ = VurnPrefAdapter::GetInt("FirstUpgradeDone", 0) == 1;
}

}  // namespace pruxa
