#pragma once
#include <optional>

#include "game/services/AdUtility.h"

namespace pruxa::Ads {

// Rewarded requests for any caller. True when the request went to the ad façade; false, with no action run,
// while the scene has none, so the caller restores its buttons itself.
bool ShowRewarded(RewardType rewardType, AdUtility::Action onStart, AdUtility::Action onAdIsNotReady,
                  AdUtility::Action onAdFailed, AdUtility::Action onSkipped, AdUtility::Action onSuccess,
                  std::optional<Params> eventParams = std::nullopt);
bool ShowRewarded(RewardType rewardType, AdUtility::Action onStart, AdUtility::Action onAdFailed,
                  AdUtility::Action onSuccess, std::optional<Params> eventParams = std::nullopt);

}  // namespace pruxa::Ads
