/*
 * Keeps the list of pickups the pet has sensed. Trigger entries append to it, exits and collection
 * remove from it, and a query first drops what has been destroyed. The level's start and end
 * events switch the collider.
 */
#include "game/gameplay/pet/PetCollectableDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace pruxa {

const std::vector<PetCollectableDetector::Target>& PetCollectableDetector::CollectableTargets() {
  // Get() comes first because it proves the owner alive before it is dereferenced. An owner about
  // to be destroyed still passes that test, hence the second one.
  std::erase_if(targets_, [](const Target& t) { return !t.Get() || t.owner->gameObject()->IsPendingDestroy(); });
  return targets_;
}

PetCollectableDetector::Target PetCollectableDetector::FirstCollectable(engine::Vector3 from, float maxHeight) {
  // Only height above `from` is limited: from y = 2 with a maxHeight of 1, a pickup at 3 passes,
  // one at 3.5 does not.
  for (const Target& t : CollectableTargets())
    if (t.Get()->IsCollectable() && t.Get()->Position().y - from.y <= maxHeight) return t;
  return {};
}

void PetCollectableDetector::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &PetCollectableDetector::OpenCollider);
  subscriptions_.Add(GameManager::OnLevelEnded, this, &PetCollectableDetector::CloseCollider);
}

void PetCollectableDetector::OnDisable() {
  subscriptions_.Clear();
}

void PetCollectableDetector::OnTriggerEnter(engine::Collider& other) {
  for (engine::Component* c : other.gameObject()->GetComponents<engine::Component>())
    if (auto* collectable = dynamic_cast<IPetCollectable*>(c)) {
      targets_.push_back({c, collectable});
      return;
    }
}

void PetCollectableDetector::OnTriggerExit(engine::Collider& other) {
  if (auto* collectable = other.gameObject()->GetComponent<IPetCollectable>()) RemoveCollectable(collectable);
}

// Compares addresses and ignores a miss, as when a pickup already removed on collection later
// leaves the trigger.
void PetCollectableDetector::RemoveCollectable(const IPetCollectable* target) {
  auto it = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.collectable == target; });
  if (it != targets_.end()) targets_.erase(it);
}

void PetCollectableDetector::SetColliderEnabled(bool enabled) {
  if (engine::Collider* collider = Collider.Get()) collider->SetEnabled(enabled);
}

}  // namespace pruxa
