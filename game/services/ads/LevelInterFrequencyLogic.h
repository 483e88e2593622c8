#pragma once
#include <vector>

#include "engine/core/DateTime.h"

namespace pruxa {

// Levels to play between interstitials, one entry per day since install.
class LevelInterFrequencyLogic {
 public:
  static constexpr const char* PrefsKey = "install_date";

  LevelInterFrequencyLogic();
  int GetInterstitialLevelFrequency() const;

 private:
  engine::DateTime _installDate;
  std::vector<int> _interFreqList{4, 3, 1};
};

}  // namespace pruxa
