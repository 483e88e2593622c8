/*
 * Stores the listener and rewards an ad will use and passes each show to PublisherSdk, which picks
 * the outcome from its script.
 */
#include "engine/platform/PublisherAd.h"

#include "engine/platform/PublisherSdk.h"

namespace engine {

void RewardedVideoAd::Show() {
  // Record throws when a failure is scripted for this name; coming first, it leaves the script and
  // show count untouched.
  PublisherSdk::Record("show");
  PublisherSdk::Shown(*this);
  CountShow();
}

void RewardedVideoAd::SetListener(RewardedAdListener listener) {
  PublisherSdk::Record("setRewardedVideoAdListener");
  listener_ = std::move(listener);
  hasListener_ = true;
}

void RewardedVideoAd::SetRewards(std::vector<AdReward> rewards) {
  PublisherSdk::Record("setRewards");
  rewards_ = std::move(rewards);
}

void InterstitialAd::Show() {
  PublisherSdk::Record("show");
  PublisherSdk::Shown(*this);
  CountShow();
}

void InterstitialAd::SetListener(InterstitialAdListener listener) {
  PublisherSdk::Record("setInterstitialAdListener");
  listener_ = std::move(listener);
  hasListener_ = true;
}

}  // namespace engine
