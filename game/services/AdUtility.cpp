#include "game/services/AdUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace pruxa {

namespace {
engine::StaticReset reset([] { AdUtility::FreeRewarded = false; });
void Run(const AdUtility::Action& a) {
  if (a) a();
}
}  // namespace

void AdUtility::DisplayRewarded(RewardType, Action onStart, Action onAdIsNotReady, Action, Action, Action onSuccess) {
  if (FreeRewarded) {
    Run(onStart);
    Run(onSuccess);
    return;
  }
  engine::Log::Info("AD IS NOT READY!");
  Run(onAdIsNotReady);
}

void AdUtility::DisplayRewarded(RewardType rewardType, Action onStart, Action onAdFailed, Action onSuccess) {
  DisplayRewarded(rewardType, std::move(onStart), onAdFailed, onAdFailed, onAdFailed, std::move(onSuccess));
}

}  // namespace pruxa
