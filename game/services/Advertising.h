#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PublisherAd.h"

namespace pruxa {

// The game's side of the regional publisher SDK's advertising API: the ads-enabled answers, the ready
// listeners and the ad objects, each SDK object wrapped and each game listener handed over through a proxy.
// The SDK delivers every callback on the main thread (through the dispatcher), so the proxies forward at once.
class Advertising {
 public:
  struct Reward {
    std::string Type;
    int Amount = 0;
    Reward() = default;
    Reward(std::string type, int amount) : Type(std::move(type)), Amount(amount) {}
  };

  class IRewardedVideoAdListener {
   public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void OnStarted() = 0;
    virtual void OnComplete(const std::vector<Reward>& rewards) = 0;
    virtual void OnCancel() = 0;
    virtual void OnError(int code, const std::string& msg) = 0;
  };

  class IInterstitialAdListener {
   public:
    virtual ~IInterstitialAdListener() = default;
    virtual void OnError(int code, const std::string& msg) = 0;
    virtual void OnShown() = 0;
    virtual void OnClicked() = 0;
    virtual void OnClosed() = 0;
  };

  class IAd {
   public:
    virtual ~IAd() = default;
    virtual const std::string& MediationAdapterClassName() const = 0;
    virtual void Show() = 0;
  };

  class IRewardedVideoAd : public IAd {
   public:
    virtual void SetRewardedVideoAdListener(std::shared_ptr<IRewardedVideoAdListener> listener) = 0;
    virtual void SetRewards(const std::vector<Reward>& rewards) = 0;
  };

  class IInterstitialAd : public IAd {
   public:
    virtual void SetInterstitialAdListener(std::shared_ptr<IInterstitialAdListener> listener) = 0;
  };

  class IRewardedVideoAdReadyListener {
   public:
    virtual ~IRewardedVideoAdReadyListener() = default;
    virtual void OnAdReady(std::shared_ptr<IRewardedVideoAd> ad) = 0;
  };

  class IInterstitialAdReadyListener {
   public:
    virtual ~IInterstitialAdReadyListener() = default;
    virtual void OnAdReady(std::shared_ptr<IInterstitialAd> ad) = 0;
  };

  // Wrappers of the SDK's ad objects; the adapter name is asked once, when the wrapper is made.
  class RewardedVideo final : public IRewardedVideoAd {
   public:
    explicit RewardedVideo(std::shared_ptr<engine::RewardedVideoAd> javaAd);
    const std::string& MediationAdapterClassName() const override { return adapter_; }
    void Show() override;
    void SetRewardedVideoAdListener(std::shared_ptr<IRewardedVideoAdListener> listener) override;
    void SetRewards(const std::vector<Reward>& rewards) override;
    const std::shared_ptr<engine::RewardedVideoAd>& JavaAd() const { return javaAd_; }

   private:
    std::shared_ptr<engine::RewardedVideoAd> javaAd_;
    std::string adapter_;
  };

  class InterstitialAd final : public IInterstitialAd {
   public:
    explicit InterstitialAd(std::shared_ptr<engine::InterstitialAd> javaAd);
    const std::string& MediationAdapterClassName() const override { return adapter_; }
    void Show() override;
    void SetInterstitialAdListener(std::shared_ptr<IInterstitialAdListener> listener) override;
    const std::shared_ptr<engine::InterstitialAd>& JavaAd() const { return javaAd_; }

   private:
    std::shared_ptr<engine::InterstitialAd> javaAd_;
    std::string adapter_;
  };

  // The first call of either asks the SDK for both answers, rewarded first; later calls use the answers kept.
  static bool AreRewardedVideoAdsEnabled();
  static bool AreInterstitialAdsEnabled();
  static void CheckAdsEnabled();

  static void SetRewardedVideoAdStatusListener(std::shared_ptr<IRewardedVideoAdReadyListener> listener);
  static void SetInterstitialAdStatusListener(std::shared_ptr<IInterstitialAdReadyListener> listener);

  static std::shared_ptr<IRewardedVideoAd> RewardedVideoAdFromJavaObj(std::shared_ptr<engine::RewardedVideoAd> ad);
  static std::shared_ptr<IInterstitialAd> InterstitialAdFromJavaObj(std::shared_ptr<engine::InterstitialAd> ad);
};

}  // namespace pruxa
