/*
 * Adds the ticket's own effect to the shared pickup: OnCollect of the base calls Collected, which
 * plays the particle system and reports one ticket.
 */
#include "game/gameplay/pickups/Ticket.h"

#include "game/core/TicketManager.h"

namespace pruxa {

void Ticket::Awake() {
  ScheduledPickup::Awake();
  if (!particle) particle = GetComponentInChildren<engine::ParticleSystem>(true);
}

void Ticket::Collected() {
  if (engine::ParticleSystem* p = particle.Get()) p->Play();
  if (TicketManager* tickets = TicketManager::Instance.Get()) tickets->OnTicketCollected(1);
}

}  // namespace pruxa
