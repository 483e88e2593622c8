#pragma once
#include <functional>

#include "engine/core/Enum.h"

namespace pruxa {

// The purpose of a rewarded request; the member name goes into analytics.
ENGINE_ENUM(RewardType, int,
    None = 0, Rewarded3X = 1, SkipLevel = 2, UnlockedItem = 3, ShopGemClaim = 4, Chest3MoreKeys = 5,
    UnlockShopItem = 6, SecondChance = 7, ChallengeReplay = 8, FashionWeekOffer = 9, FashionWeekMap = 10,
    FashionWeekFail = 11, CollectableOffer = 12, FashionLeagueTicket = 13, ChallengeEntry = 14,
    LevelEndMiniGame = 15, RedCarpetModel = 16, RedCarpetItem = 17, UnlockModel = 18, FashionLeagueOffer = 19,
    NotifGem = 20, RoomUpgrade = 21, PetOffer = 22, IapRewarded = 23);

// The façade every screen calls for video ads. Until the ad service exists no ad is ever ready, unless the
// debug console's free-rewarded switch grants the reward at once.
class AdUtility {
 public:
  using Action = std::function<void()>;
  static inline bool FreeRewarded = false;

  static void DisplayRewarded(RewardType rewardType, Action onStart, Action onAdIsNotReady, Action onAdFailed,
                              Action onSkipped, Action onSuccess);
  // Not-ready and skipped also run onAdFailed.
  static void DisplayRewarded(RewardType rewardType, Action onStart, Action onAdFailed, Action onSuccess);
  static void DisplayInterstitial() {}
};

}  // namespace pruxa
