#pragma once

#include "game/core/Transaction.h"

namespace pruxa {

// Reports a currency change at the shown level number.
class TransactionEventUtility {
 public:
  static void Event(const Transaction& transaction);
};

}  // namespace pruxa
