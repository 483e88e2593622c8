#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/ScheduledPickup.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

// The level's key pickup.
class Key : public ScheduledPickup {
  ENGINE_TYPE(Key)
 public:
  engine::Ref<engine::GameObject> KeyObject;  // the visible key child
  engine::Ref<ParticleSpawner> particle;      // found among the children when unset

  void Awake() override;

 protected:
  engine::GameObject* VisibleObject() const override { return KeyObject.Get(); }
  void Collected() override;
};

}  // namespace pruxa
