/*
 * Hands a touched pickup to OnCollect on the player's behalf, after a haptic pulse, and passes
 * over objects without an ICollectable or whose pickup currently refuses collection.
 */
#include "game/gameplay/pickups/Collector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/pickups/ICollectable.h"
#include "game/services/TapticVurn.h"

namespace pruxa {

void Collector::OnTriggerEnter(engine::Collider& other) {
  auto* pickup = other.gameObject()->GetComponent<ICollectable>();
  if (!pickup || !pickup->IsCollectable()) return;
  TapticVurn::Medium();
  pickup->OnCollect(CollectorType::Player);
}

}  // namespace pruxa
