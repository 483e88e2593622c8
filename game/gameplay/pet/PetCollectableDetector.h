#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/pickups/ICollectable.h"

namespace pruxa {

// The pet's pickup sensor: the pet-collectable pickups inside its trigger, open only while a level is played.
class PetCollectableDetector : public engine::Component {
  ENGINE_TYPE(PetCollectableDetector)
 public:
  // A detected pickup with the component that carries it, so a pickup destroyed inside the trigger reads empty.
  struct Target {
    engine::Ref<engine::Component> owner;
    IPetCollectable* collectable = nullptr;
    IPetCollectable* Get() const { return owner ? collectable : nullptr; }
  };

  // Editor data.
  engine::Ref<engine::Collider> Collider;

  // The detected pickups still in the scene, in the order they entered.
  const std::vector<Target>& CollectableTargets();
  // The first detected pickup that may still be collected and lies at most `maxHeight` above `from`, or none.
  Target FirstCollectable(engine::Vector3 from = engine::Vector3::Zero(), float maxHeight = engine::Mathf::Infinity);

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void RemoveCollectable(const IPetCollectable* target);
  void OpenCollider() { SetColliderEnabled(true); }
  void CloseCollider() { SetColliderEnabled(false); }

 private:
  void SetColliderEnabled(bool enabled);

  std::vector<Target> targets_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
