#pragma once
#include "game/modes/endless/Difficulty.h"

namespace pruxa::endless {

// The difficulty the segment stream draws from; set to Easy when a run is set up and raised by the run's clock.
class DifficultyManager {
 public:
  static inline Difficulty CurrentDifficulty = Difficulty::Easy;

  static void UpdateDifficulty(Difficulty newDifficulty) { CurrentDifficulty = newDifficulty; }
  static void ResetDifficulty() { CurrentDifficulty = Difficulty::Easy; }
};

}  // namespace pruxa::endless
