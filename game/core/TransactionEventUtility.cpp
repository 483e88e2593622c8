/*
 * Turns a transaction record into one Quilm call, sending its type by enum name and using level 1
 * when there is no GameManager.
 */
#include "game/core/TransactionEventUtility.h"

#include "game/core/GameManager.h"
#include "game/core/Quilm.h"

namespace pruxa {

void TransactionEventUtility::Event(const Transaction& transaction) {
  GameManager* manager = GameManager::Instance.Get();
  int level = manager ? manager->GetLevelPlusOne() : 1;
  Quilm::Transaction(engine::EnumName(transaction.Type), level, transaction.TransactionAmount,
                     transaction.GetTotalAmount(), transaction.ContentId);
}

}  // namespace pruxa
