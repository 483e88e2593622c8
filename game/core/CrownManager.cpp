/*
 * Loads the saved crowns only if this component claims the instance.
 */
#include "game/core/CrownManager.h"

#include "game/core/SceneSingleton.h"

namespace pruxa {

void CrownManager::Awake() {
  if (ClaimInstance(this, Instance)) crowns_.Load();
}

}  // namespace pruxa
