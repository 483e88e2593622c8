#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/ScheduledPickup.h"

namespace pruxa {

// The level's ticket pickup.
class Ticket : public ScheduledPickup {
  ENGINE_TYPE(Ticket)
 public:
  engine::Ref<engine::GameObject> TicketObject;  // the visible ticket child

 protected:
  engine::GameObject* VisibleObject() const override { return TicketObject.Get(); }
};

}  // namespace pruxa
