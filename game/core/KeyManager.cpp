/*
 * Counts keys in two parts, saved and caught in the current level, and joins them when a level is
 * completed. While enabled it listens to the level events: start and fail zero the level part,
 * completion runs SaveKeyAmount. IsCompleted later spends the saved part on a chest.
 */
#include "game/core/KeyManager.h"

#include "engine/math/SaturatingInt.h"
#include "game/core/SceneSingleton.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/core/VurnGameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/ui/levelend/ChestInGameUIController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void KeyManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  collectedKeyCount_ = VurnPrefAdapter::GetInt(KeyPrefName, 0);
}

void KeyManager::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &KeyManager::InitializeKeys);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &KeyManager::SaveKeyAmount);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &KeyManager::ResetLevelKeyAmount);
}

void KeyManager::OnDisable() {
  subscriptions_.Clear();
}

void KeyManager::OnKeyCollected() {
  inLevelKeyCount_ = engine::SaturatingAdd(inLevelKeyCount_, 1);
  if (auto* counter = UiLocator::GetUi<ChestInGameUIController>()) counter->Show();
}

bool KeyManager::IsCompleted() {
  if (collectedKeyCount_ < KeyChestOpenNumber) return false;
  // Both counts are zeroed here because SetKeyAmount writes only the preference. Keys beyond three
  // go too: 4 saved become 0.
  collectedKeyCount_ = inLevelKeyCount_ = 0;
  SetKeyAmount(0);
  return true;
}

void KeyManager::SetKeyAmount(int amount) {
  VurnPrefAdapter::SetInt(KeyPrefName, amount);
  VurnPrefAdapter::Save();
}

void KeyManager::SaveKeyAmount() {
  // While keyExists_ is false nothing is committed, saved or reported.
  if (!keyExists_) return;
  collectedKeyCount_ = engine::SaturatingAdd(collectedKeyCount_, inLevelKeyCount_);
  SetKeyAmount(collectedKeyCount_);
  // There is no key resource: the service has always received keys as a gem record with the key count.
  Transaction transaction(ResourceTypes::Gem);
  transaction.Type = TransactionType::key_collect;
  // Reports the new saved total, not the level's catch: 2 saved and 1 caught sends 3.
  transaction.TransactionAmount = collectedKeyCount_;
  TransactionEventUtility::Event(transaction);
  inLevelKeyCount_ = 0;
}

}  // namespace pruxa
