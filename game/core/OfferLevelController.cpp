#include "game/core/OfferLevelController.h"

namespace pruxa {

bool OfferLevelController::IsOfferLevel(int level, int& offerIndex) const {
  for (std::size_t i = 0; i < _customLevels.size(); ++i)
    if (_customLevels[i] == level) {
      offerIndex = static_cast<int>(i);
      return true;
    }
  if (level < _loopStartLevel) {
    offerIndex = 0;
    return false;
  }
  const int custom = static_cast<int>(_customLevels.size());
  const int since = level - _loopStartLevel;
  // A loop of 0 leaves the loop start as the only looped offer, computed without a division.
  if (_loopLevelCount <= 0) {
    offerIndex = custom;
    return since == 0;
  }
  offerIndex = custom + since / _loopLevelCount;
  return since % _loopLevelCount == 0;
}

}  // namespace pruxa
