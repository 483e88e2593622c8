/*
 * Picks the number of levels between interstitials from the days since install.
 */
#include "game/services/ads/LevelInterFrequencyLogic.h"

#include "engine/core/Clock.h"
#include "game/services/ads/TimeInterFrequencyLogic.h"

namespace pruxa {

LevelInterFrequencyLogic::LevelInterFrequencyLogic() : _installDate(TimeInterFrequencyLogic::LoadInstallDate()) {}

int LevelInterFrequencyLogic::GetInterstitialLevelFrequency() const {
  const int days = (engine::Clock::Current().LocalNow() - _installDate).Days();
  // Day 0 gives 4, day 1 gives 3, and day 2 or later gives 1. A negative count, from a clock set
  // back, also takes the last entry.
  if (days >= 0 && days < static_cast<int>(_interFreqList.size())) return _interFreqList[days];
  return _interFreqList.back();
}

}  // namespace pruxa
