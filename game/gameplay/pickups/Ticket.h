#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "game/gameplay/pickups/ScheduledPickup.h"

namespace pruxa {

// The level's ticket pickup.
class Ticket : public ScheduledPickup {
  ENGINE_TYPE(Ticket)
 public:
  engine::Ref<engine::GameObject> TicketObject;  // the visible ticket child
  engine::Ref<engine::ParticleSystem> particle;  // found among the children when unset

  void Awake() override;

 protected:
  engine::GameObject* VisibleObject() const override { return TicketObject.Get(); }
  void Collected() override;
};

}  // namespace pruxa
