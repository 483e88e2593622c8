/*
 * Gates pointer input on a control's own state and its canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Short-circuits: groups are looked up only once the control's own checks pass.
bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && !IsPendingDestroy() && GroupState::Of(*gameObject()).interactable;
}

}  // namespace engine
