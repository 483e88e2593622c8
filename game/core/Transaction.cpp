#include "game/core/Transaction.h"

#include <stdexcept>

#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

// The wallets keep their saved totals in these preferences, written at every change.
Transaction::Transaction(ResourceTypes resourceType) {
  switch (resourceType) {
    case ResourceTypes::Gem: totalAmount_ = VurnPrefAdapter::GetInt("Gem", 0); break;
    case ResourceTypes::Ticket: totalAmount_ = VurnPrefAdapter::GetInt("Ticket", 0); break;
    case ResourceTypes::Crown: totalAmount_ = VurnPrefAdapter::GetInt("Crown", 0); break;
    default: throw std::out_of_range("Transaction: no wallet for resource type " + engine::EnumName(resourceType));
  }
}

}  // namespace pruxa
