#pragma once
#include "engine/core/Event.h"

namespace pruxa {

// The gem wallet: the total lives in the preference "Gem" only.
class GemManager {
 public:
  static inline engine::StaticEvent<int> OnGemChanged;

  // Adds (negative spends) at once; announces the new total after `completeDelay` seconds of real time.
  static void AddGem(int count, float completeDelay);
  static int GetGemCount();
};

// Grants the remote first-start gems once.
class InitialGemAdder {
 public:
  static void CheckInitialGem();
};

}  // namespace pruxa
