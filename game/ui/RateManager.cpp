/*
 * Announces a new rate to listeners and stores it.
 */
#include "game/ui/RateManager.h"

#include "engine/core/Statics.h"

namespace pruxa {

namespace {
engine::StaticReset resetRate([] { RateManager::Rate = 0; });
}  // namespace

void RateManager::UpdateRate(int rate) {
  // Raised before the store, so listeners still find the old value in `Rate`.
  OnRateChanged.Raise(rate);
  Rate = rate;
}

}  // namespace pruxa
