/*
 * Lets callers request a rewarded video without looking up the AdUtility instance. Both forms
 * return false, with no callback run, when there is no instance; true means the request was handed
 * over, not that a video was shown or a reward earned.
 */
#include "game/services/Ads.h"

#include <utility>

namespace pruxa::Ads {

bool ShowRewarded(RewardType rewardType, AdUtility::Action onStart, AdUtility::Action onAdIsNotReady,
                  AdUtility::Action onAdFailed, AdUtility::Action onSkipped, AdUtility::Action onSuccess,
                  std::optional<Params> eventParams) {
  AdUtility* ads = AdUtility::Instance.Get();
  if (!ads) return false;
  ads->DisplayRewarded(rewardType, std::move(onStart), std::move(onAdIsNotReady), std::move(onAdFailed),
                       std::move(onSkipped), std::move(onSuccess), std::move(eventParams));
  return true;
}

// Shorter form for callers that treat not ready, failed and skipped alike: onAdFailed serves all
// three.
bool ShowRewarded(RewardType rewardType, AdUtility::Action onStart, AdUtility::Action onAdFailed,
                  AdUtility::Action onSuccess, std::optional<Params> eventParams) {
  AdUtility* ads = AdUtility::Instance.Get();
  if (!ads) return false;
  ads->DisplayRewarded(rewardType, std::move(onStart), std::move(onAdFailed), std::move(onSuccess),
                       std::move(eventParams));
  return true;
}

}  // namespace pruxa::Ads
