/*
 * Switches a key icon between its held and empty images, optionally letting both grow in from zero
 * scale.
 */
#include "game/ui/levelend/KeyUIController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void KeyUIController::SetKey(bool active, float scaleTime) {
  engine::GameObject* held = ActiveKeyImage.Get();
  engine::GameObject* empty = InactiveKeyImage.Get();
  if (!held || !empty) return;
  // A pop still running would leave a shrunken scale to return to.
  engine::Tweens::Complete(*held->transform());
  engine::Tweens::Complete(*empty->transform());
  // The held icon's scale is the target for both, so the empty icon takes on that size too.
  const engine::Vector3 scale = held->transform()->LocalScale();
  held->SetActive(active);
  empty->SetActive(!active);
  // NoAnimation is matched with a tolerance, and returning here leaves both scales untouched.
  if (std::abs(scaleTime - NoAnimation) < 0.05f) return;
  for (engine::GameObject* icon : {held, empty}) {
    icon->transform()->SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(*icon->transform(), scale, scaleTime);
  }
}

}  // namespace pruxa
