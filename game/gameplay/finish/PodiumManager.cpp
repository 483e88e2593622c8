/*
 * Shows the multiplier labels unless the level is a fashion-week one; with no GameManager they are
 * shown, and empty references are skipped.
 */
#include "game/gameplay/finish/PodiumManager.h"

#include "game/core/GameManager.h"

namespace pruxa {

void PodiumManager::CheckFinishMultipliers() {
  const bool fashionWeek = GameManager::Instance && GameManager::Instance->IsFashionWeekLevel();
  for (const auto& label : Multipliers)
    if (engine::GameObject* go = label.Get()) go->SetActive(!fashionWeek);
}

}  // namespace pruxa
