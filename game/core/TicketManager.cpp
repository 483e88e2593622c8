/*
 * Moves the tickets of a level from a temporary count into the saved wallet. The handlers added in
 * OnEnable drive it: level start and fail zero the cache, completion commits it, and OnDisable
 * unhooks them. Both paths do nothing while ticketExists_ is false.
 */
#include "game/core/TicketManager.h"

#include "game/core/SceneSingleton.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/core/VurnGameManager.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

void TicketManager::Awake() {
  if (ClaimInstance(this, Instance)) tickets_.Load();
}

void TicketManager::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &TicketManager::ResetTicket);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &TicketManager::SaveTicketAmount);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &TicketManager::ResetTicket);
}

void TicketManager::OnDisable() {
  subscriptions_.Clear();
}

void TicketManager::OnTicketCollected(int count) {
  ticketCache_ = engine::SaturatingAdd(ticketCache_, count);
  UpdateTicketCount();
}

void TicketManager::UpdateTicketCount() {
  // With 10 tickets saved and 3 cached, listeners get 13, while the saved total stays 10.
  OnTicketChanged.Raise(engine::SaturatingAdd(VurnPrefAdapter::GetInt(TicketPrefName, 0), ticketCache_));
}

void TicketManager::ResetTicket() {
  if (!ticketExists_) return;
  ticketCache_ = 0;
  UpdateTicketCount();
}

void TicketManager::SaveTicketAmount() {
  if (!ticketExists_ || ticketCache_ == 0) return;
  tickets_.Add(ticketCache_, 0);
  // Comes after the Add, because the constructor reads the saved ticket preference as the balance.
  Transaction transaction(ResourceTypes::Ticket);
  transaction.Type = TransactionType::ticket_collect;
  transaction.TransactionAmount = tickets_.Count();
  TransactionEventUtility::Event(transaction);
  ticketCache_ = 0;
}

}  // namespace pruxa
