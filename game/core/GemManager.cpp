/*
 * Stores the gem total in one preference and holds a level's catches in two in-memory caches.
 * AddGemInGame touches only the caches, while Purchase and the first-start grant both change the
 * total through AddGem. Counters learn of either through the static events.
 */
#include "game/core/GemManager.h"

#include "engine/core/Statics.h"
#include "engine/math/SaturatingInt.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

namespace {
const engine::StaticReset kReset([] {
  GemManager::ClearInGameGemCache();
});
}  // namespace

int GemManager::GetGemCount() { return VurnPrefAdapter::GetInt(GemPrefName, 0); }

void GemManager::AddGemInGame(int count, CollectorType type) {
  switch (type) {
    case CollectorType::Player:
      playerGemCache_ = engine::SaturatingAdd(playerGemCache_, count);
      OnPlayerGemCollected.Raise(playerGemCache_);
      break;
    case CollectorType::Pet:
      petGemCache_ = engine::SaturatingAdd(petGemCache_, count);
      OnPetGemCollected.Raise(petGemCache_);
      break;
    default:
      break;
  }
}

void GemManager::AddGem(int count, float completeDelay) {
  const int total = engine::SaturatingAdd(GetGemCount(), count);
  VurnPrefAdapter::SetInt(GemPrefName, total);
  // The captured total is announced, not a fresh read: from 40, AddGem(10, 1) stores 50 at once
  // and raises 50 a second later.
  engine::Tweens::DelayedCall(completeDelay, [total] { OnGemChanged.Raise(total); }, true);
}

void GemManager::TransferGemFromCache() {
  OnInGameGemReset.Raise(0);
  engine::Tweens::DelayedCall(0, [] { OnGemChanged.Raise(GetGemCount()); }, true);
}

void GemManager::ClearInGameGemCache() { playerGemCache_ = petGemCache_ = 0; }

void GemManager::ResetGemAmount() {
  VurnPrefAdapter::SetInt(GemPrefName, 0);
  OnGemChanged.Raise(0);
}

bool GemManager::Purchase(int cost, const std::function<void()>& grant) {
  if (GetGemCount() < cost) return false;
  // Lives until the function returns, so the deduction and the preference writes made by the grant
  // fall into the same transaction.
  engine::PlayerPrefs::Transaction transaction;
  AddGem(-cost, 0);
  if (grant) grant();
  return true;
}

void InitialGemAdder::CheckInitialGem() {
  if (VurnPrefAdapter::GetInt(InitialGemPrefName, 0) == 1) return;
  const int amount = RemoteConfigUtility::GetInstance().GetRemoteIntWithKey(RemoteKey::INITIAL_GEM_AMOUNT, 0, false);
  // A zero or negative amount returns before the flag is set, so a later call asks again.
  if (amount <= 0) return;
  GemManager::AddGem(amount, 0);
  VurnPrefAdapter::SetInt(InitialGemPrefName, 1);
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
