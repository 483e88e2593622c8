#include "game/modes/DdaSystemManager.h"

#include "game/core/SceneSingleton.h"

namespace pruxa {

void DdaSystemManager::Awake() { ClaimInstance(this, Instance); }

}  // namespace pruxa
