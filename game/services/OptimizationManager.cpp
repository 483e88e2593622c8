/*
 * Turns the saved quality preference into a reduction level and a notice request, which are stored
 * here for others to read.
 */
#include "game/services/OptimizationManager.h"

#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

void OptimizationManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
}

void OptimizationManager::Apply(int level, bool notif) {
  level_ = level;
  notice_ = notif;
}

void OptimizationManager::InitializeOptimization(bool forceAdaptive, bool notif) {
  // 1 gives level 0 and -1 gives level 5, both passing the notice request on. Any other value
  // changes nothing unless adaptive mode is forced, which sets level 0 without a notice.
  const int pref = VurnPrefAdapter::GetInt(QUALITY_PREFERENCE, 0);
  if (pref == 1)
    Apply(0, notif);
  else if (pref == -1)
    Apply(kStrongestReduction, notif);
  else if (forceAdaptive)
    Apply(0, false);
}

}  // namespace pruxa
