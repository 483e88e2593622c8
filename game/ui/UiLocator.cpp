/*
 * Awake claims Instance, through which GetUi reaches the locator's children.
 */
#include "game/ui/UiLocator.h"

#include "game/core/SceneSingleton.h"

namespace pruxa {

void UiLocator::Awake() { ClaimInstance(this, Instance); }

}  // namespace pruxa
