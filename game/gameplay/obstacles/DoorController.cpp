/*
 * Opens a door once by disabling its collider and swinging the door part, and paints it with its
 * colour's door material.
 */
#include "game/gameplay/obstacles/DoorController.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

void DoorController::Open() {
  if (isOpen_) return;
  // The collider goes at once, so the way is clear from the start of the half-second swing and not
  // only at its end.
  if (collider) collider->SetEnabled(false);
  if (door) engine::Tweens::Rotate(*door, {0, 90, 0}, kOpenSeconds);
  isOpen_ = true;
}

void DoorController::UpdateColor(DoorColor* color) {
  color_ = color;
  UpdateMaterial();
}

void DoorController::UpdateMaterial() {
  const DoorColor* color = color_.Get();
  if (color && renderer) renderer->SetSharedMaterial(color->DoorMaterial.Get());
}

}  // namespace pruxa
