/*
 * Releases every physics body under partParent and gives each the same impulse, applied at the
 * character's position.
 */
#include "game/gameplay/obstacles/BarrierBreaker.h"

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

void BarrierBreaker::OnInteracted(Interactor& interactor) {
  engine::Transform* parts = partParent.Get();
  if (!parts) return;
  engine::Rigidbody* body = interactor.Rigidbody();
  const engine::Vector3 hit = body ? body->Position() : interactor.transform()->Position();
  for (engine::Rigidbody* part : parts->GetComponentsInChildren<engine::Rigidbody>()) {
    // Must come before the impulse, because a kinematic body does not react to forces.
    part->SetIsKinematic(false);
    part->AddForceAtPosition(force, hit, engine::ForceMode::Impulse);
  }
}

}  // namespace pruxa
