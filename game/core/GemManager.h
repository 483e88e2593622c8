#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "game/gameplay/pickups/CollectorType.h"

namespace pruxa {

// The gem wallet: the total lives in the preference "Gem" only; gems caught in a level wait in two caches (the
// model's and the pet's) until the level ends.
class GemManager {
 public:
  static constexpr const char* GemPrefName = "Gem";

  static inline engine::StaticEvent<int> OnGemChanged;          // the new total
  static inline engine::StaticEvent<int> OnPetGemCollected;     // the pet cache
  static inline engine::StaticEvent<int> OnPlayerGemCollected;  // the player cache
  static inline engine::StaticEvent<int> OnInGameGemReset;      // always 0

  static void AddGemInGame(int count, CollectorType type);
  // Adds (negative spends) at once; announces the new total after `completeDelay` seconds of real time.
  static void AddGem(int count, float completeDelay);
  static int GetGemCount();
  static int GetGemCacheCount() { return playerGemCache_ + petGemCache_; }
  static int GetPlayerGemCacheCount() { return playerGemCache_; }
  static int GetPetGemCacheCount() { return petGemCache_; }
  // Tells the counters the level's gems were taken; the total is re-announced at the next update, unchanged.
  static void TransferGemFromCache();
  static void ClearInGameGemCache();
  static void ResetGemAmount();

  // Spends `cost` and runs `grant` as one preference transaction, so a purchase is never half saved. Returns
  // false (and changes nothing) when the total is below the cost.
  static bool Purchase(int cost, const std::function<void()>& grant);

 private:
  static inline int petGemCache_ = 0;
  static inline int playerGemCache_ = 0;
};

// Grants the remote first-start gems once.
class InitialGemAdder {
 public:
  static constexpr const char* InitialGemPrefName = "InitialGemCollected";
  static void CheckInitialGem();
};

}  // namespace pruxa
