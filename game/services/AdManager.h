#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Params.h"
#include "game/services/AdUtility.h"
#include "game/services/Advertising.h"

namespace pruxa {

class TarvikSdkInterListener;

// Keeps the ad objects the SDK reports ready, shows them, turns the SDK's listener calls into results with
// their analytics events and raises OnRewardedAdCallback. Its state is static and outlives the component.
class AdManager : public engine::Component {
  ENGINE_TYPE(AdManager)
 public:
  using AdResult = AdUtility::AdResult;

  static inline engine::Ref<AdManager> Instance;
  static inline std::shared_ptr<TarvikSdkInterListener> tarvikSdkInterListener;
  static inline engine::StaticEvent<RewardType, AdResult> OnRewardedAdCallback;
  static inline RewardType CurrentRequestRewardedType = RewardType::None;
  static inline std::shared_ptr<Advertising::IRewardedVideoAd> RewardedAd;  // the last reported ready
  static inline std::shared_ptr<Advertising::IInterstitialAd> InterAd;
  static inline engine::StaticReset resetRequests_{[] {
    tarvikSdkInterListener.reset();
    CurrentRequestRewardedType = RewardType::None;
    RewardedAd.reset();
    InterAd.reset();
  }};
  static inline engine::StaticEvent<> OnShowBanner;
  static inline engine::StaticEvent<> OnHideBanner;

  void Awake() override;
  void Start() override;

  // Sends the impression; false when rewarded videos are switched off or no ad is held, so nothing is shown.
  static bool DisplayRewarded(RewardType rewardedType, Params& param);
  static void DisplayInterstitial();
  static bool IsRewardedReady() { return RewardedAd != nullptr; }
  static void RewardedAdResultCallback(AdResult result);
  static void SendRewardedTypeEvent(const std::string& name, const std::string& rewardedType, int level);
  // The player's level number (index + 1), 1 without a game manager.
  static int LevelPlusOne();

  // The SDK listener slots.
  static void OnAdReady(std::shared_ptr<Advertising::IRewardedVideoAd> ad) { RewardedAd = std::move(ad); }
  static void OnAdReady(std::shared_ptr<Advertising::IInterstitialAd> ad) { InterAd = std::move(ad); }
  static void OnStarted() {}
  static void OnComplete(const std::vector<Advertising::Reward>&) { RewardedAdResultCallback(AdResult::Finished); }
  static void OnCancel() { RewardedAdResultCallback(AdResult::Skipped); }
  static void OnError(int, const std::string&) { RewardedAdResultCallback(AdResult::Failed); }

 private:
  class SdkListener;
  static inline std::shared_ptr<SdkListener> listener_;
};

}  // namespace pruxa
