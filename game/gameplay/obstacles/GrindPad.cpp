#include "game/gameplay/obstacles/GrindPad.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

// A collider without a heel controller returns before the pad is spent, so other objects can touch
// it and leave it armed.
void GrindPad::OnTriggerEnter(engine::Collider& other) {
  if (disabled_) return;
  auto* heels = other.gameObject()->GetComponent<HeelController>();
  if (!heels) return;
  heels->RemoveHeight(1);
  disabled_ = true;
}

}  // namespace pruxa
