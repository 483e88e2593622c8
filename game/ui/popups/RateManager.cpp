/*
 * Announces a new rating to the listeners, then stores it.
 */
#include "game/ui/popups/RateManager.h"


namespace pruxa {

void RateManager::UpdateRate(int rate) {
  OnRateChanged.Raise(rate);
  Rate = rate;
}

}  // namespace pruxa
