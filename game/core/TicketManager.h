#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SavedWallet.h"

namespace pruxa {

// The ticket wallet. Tickets caught in a level wait in a cache that the level's completion commits and its
// start or fail drops.
class TicketManager : public engine::Component {
  ENGINE_TYPE(TicketManager)
 public:
  static constexpr const char* TicketPrefName = "Ticket";
  static inline engine::Ref<TicketManager> Instance;
  static inline engine::StaticEvent<int> OnTicketChanged;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddTicket(int amount, float completeDelay) { tickets_.Add(amount, completeDelay); }
  void SpendTicket(int count) { tickets_.Add(-count, 0); }
  // Saves the count and announces it after `completeDelay` seconds of real time.
  void SetTicketAmount(float completeDelay) { tickets_.Save(completeDelay); }
  int GetTicketCount() const { return tickets_.Count(); }
  int GetTicketCacheCount() const { return ticketCache_; }
  void OnTicketCollected(int count);
  // Announces the saved total plus the level's tickets at once.
  void UpdateTicketCount();
  void SetTicketExistence(bool exists) { ticketExists_ = exists; }
  bool TicketExists() const { return ticketExists_; }

  void ResetTicket();
  void SaveTicketAmount();

 private:
  SavedWallet tickets_{TicketPrefName, OnTicketChanged};
  int ticketCache_ = 0;
  bool ticketExists_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
