/*
 * Destroys the whole game object in Awake, not just this component.
 */
#include "game/ui/menu/DevBuildUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace pruxa {

void DevBuildUIController::Awake() { engine::Destroy(*gameObject()); }

}  // namespace pruxa
