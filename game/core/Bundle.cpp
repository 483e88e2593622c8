/*
 * Passes a reward's currency amounts on to their wallets. AddBundleResources skips zero and
 * negative amounts and asks for no announcement delay.
 */
#include "game/core/Bundle.h"

#include "game/core/CrownManager.h"
#include "game/core/GemManager.h"
#include "game/core/TicketManager.h"

namespace pruxa {

void Resource::AddResource(float completeDelay) const {
  switch (resourceType) {
    case ResourceTypes::Gem:
      GemManager::AddGem(amount, completeDelay);
      break;
    case ResourceTypes::Ticket:
      // With no ticket manager instance the amount is dropped without a message; crowns below
      // behave the same.
      if (TicketManager::Instance) TicketManager::Instance->AddTicket(amount, completeDelay);
      break;
    case ResourceTypes::Crown:
      if (CrownManager::Instance) CrownManager::Instance->AddCrown(amount, completeDelay);
      break;
    default:
      break;
  }
}

void Bundle::AddBundleResources() const {
  for (const Resource& resource : resources)
    if (resource.amount > 0) resource.AddResource(0);
}

}  // namespace pruxa
