#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Params.h"
#include "game/services/AdUtility.h"
#include "game/services/Advertising.h"
#include "game/services/ads/LevelInterFrequencyLogic.h"
#include "game/services/ads/TimeInterFrequencyLogic.h"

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

  // Gates and the interstitial clock; their state is static like the ad objects'.
  static inline bool _bannerLoaded = false;
  static inline std::optional<engine::DateTime> _lastAdDisplayedAt;  // set when the class is first used
  static inline bool _isInitialized = false;
  static inline std::unique_ptr<LevelInterFrequencyLogic> _levelInterFrequencyLogic;
  static inline std::unique_ptr<TimeInterFrequencyLogic> _timeInterFrequencyLogic;
  static inline engine::StaticReset resetGates_{[] {
    _bannerLoaded = false;
    _lastAdDisplayedAt.reset();
    _isInitialized = false;
    _levelInterFrequencyLogic.reset();
    _timeInterFrequencyLogic.reset();
  }};

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  static bool GetMasterCheck();
  static bool ShouldDisplayRewarded();
  // Time since the last interstitial, the first level, the remote switches and the SDK being up.
  static bool ShouldDisplayInterstitial();
  static bool ShouldDisplayBanner();
  static bool IsAdSdkInitialized() { return _isInitialized; }
  static void UpdateAdWatchDate();
  static void ShowBanner();
  static void OnInterstitialAdOpenedEvent();
  static void OnInterstitialAdClosedEvent();
  static void OnBrelkAdsAdLoadedEvent(const std::string& adUnit, float height);
  static void OnBrelkAdsAdFailedEvent(const std::string& adUnit, const std::string& error);
  static void OnBrelkAdsSdkInitializedEvent(const std::string& info);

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
  static engine::DateTime LastAdDisplayedAt();
  static void HideBanner();
  // Each level start asks the banner gate: the strip shows when it is open and leaves when it closes.
  void OnLevelStarted();
  engine::Subscriptions subscriptions_;
  static inline std::shared_ptr<SdkListener> listener_;
};

}  // namespace pruxa
