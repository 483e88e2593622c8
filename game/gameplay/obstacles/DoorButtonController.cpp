/*
 * Handles a single press: the plate moves, the particles play and the callback receives the
 * button's colour. The look comes from the colour's button material, which also tints the
 * particles.
 */
#include "game/gameplay/obstacles/DoorButtonController.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

void DoorButtonController::OnInteracted(Interactor&) {
  if (isPressed_) return;
  // Set before the callback runs, so another contact cannot report the colour twice.
  isPressed_ = true;
  if (button) engine::Tweens::LocalMoveY(*button->transform(), buttonPressOffset, kPressSeconds);
  if (particle) particle->Play();
  if (onPressed_) onPressed_(color_.Get());
}

void DoorButtonController::UpdateColor(DoorColor* color) {
  color_ = color;
  UpdateMaterial();
}

void DoorButtonController::UpdateMaterial() {
  const DoorColor* color = color_.Get();
  engine::Material* material = color ? color->ButtonMaterial.Get() : nullptr;
  // Without a colour or material, the plate and particles keep their present look.
  if (!material) return;
  if (button) button->SetSharedMaterial(material);
  if (particle) particle->Main().startColor = material->GetColor();
}

}  // namespace pruxa
