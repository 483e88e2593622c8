#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Params.h"

namespace pruxa {

// The purpose of a rewarded request; the member name goes into analytics.
ENGINE_ENUM(RewardType, int,
    None = 0, Rewarded3X = 1, SkipLevel = 2, UnlockedItem = 3, ShopGemClaim = 4, Chest3MoreKeys = 5,
    UnlockShopItem = 6, SecondChance = 7, ChallengeReplay = 8, FashionWeekOffer = 9, FashionWeekMap = 10,
    FashionWeekFail = 11, CollectableOffer = 12, FashionLeagueTicket = 13, ChallengeEntry = 14,
    LevelEndMiniGame = 15, RedCarpetModel = 16, RedCarpetItem = 17, UnlockModel = 18, FashionLeagueOffer = 19,
    NotifGem = 20, RoomUpgrade = 21, PetOffer = 22, IapRewarded = 23);

// The façade every screen calls for video ads (scene singleton). A rewarded request ends in exactly one of
// its actions: not ready, failed, skipped or success; a duplicate report from the SDK pays nothing again.
class AdUtility : public engine::Component {
  ENGINE_TYPE(AdUtility)
 public:
  using Action = std::function<void()>;
  enum class AdResult { Failed = 0, Skipped = 1, Finished = 2, Shown = 3, Clicked = 4, Close = 5 };
  static constexpr const char* kFreeRewardedPref = "FreeRewarded";
  static constexpr const char* kNotReadyTerm = "AD IS NOT READY!";
  static inline engine::Ref<AdUtility> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void DisplayRewarded(RewardType rewardType, Action onStartAction, Action onAdIsNotReadyAction,
                       Action onAdFailedAction, Action onSkippedAction, Action onSuccessAction,
                       std::optional<Params> eventParams = std::nullopt);
  // Not-ready and skipped also run onAdFailedAction.
  void DisplayRewarded(RewardType rewardType, Action onStartAction, Action onAdFailedAction, Action onSuccessAction,
                       std::optional<Params> eventParams = std::nullopt);
  static void DisplayInterstitial();
  void PassRewarded(RewardType rewardType, Action onStartAction, Action onAdFailedAction, Action onSkippedAction,
                    Action onSuccessAction);
  void AdManagerOnRewardedAdCallback(RewardType type, AdResult result);
  static void Event(const std::string& eventName, int level, const Params* eventParams);

  // The floating notice of a request that cannot be served.
  static void ShowNotReadyToast();

 private:
  void StoreActions(Action onAdFailed, Action onSkipped, Action onSuccess);

  Action _onAdFailed, _onSkipped, _onSuccess;
  std::shared_ptr<Params> _eventParams;  // shared with the running request, which adds to it
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
