/*
 * Turns the publisher SDK's ads API into the game's own types. The enabled answers are cached in
 * one file-wide record, while ad objects and listeners are converted at the boundary. An SDK ad
 * comes in through a FromJavaObj factory and leaves as a wrapper; a game listener goes out inside
 * a proxy whose ToJava result the SDK receives. Wrappers accept a null SDK ad and then do nothing.
 */
#include "game/services/Advertising.h"

#include "engine/core/Statics.h"
#include "engine/platform/PublisherSdk.h"
#include "game/services/AdvertisingProxies.h"

namespace pruxa {
namespace {
// Each answer has its own Checked flag, so a cached false is told apart from a question not yet
// asked.
struct EnabledCache {
  bool RewardedVideoAdsEnabledChecked = false;
  bool RewardedVideoAdsEnabled = false;
  bool InterstitialAdsEnabledChecked = false;
  bool InterstitialAdsEnabled = false;
};
EnabledCache g;
// Clears flags and answers together, so the next query asks the SDK again.
engine::StaticReset reset([] { g = EnabledCache(); });
}  // namespace

// The adapter name is read through the member, because the parameter has already been moved from.
// This relies on javaAd_ being declared before adapter_. A null ad gives an empty name.
Advertising::RewardedVideo::RewardedVideo(std::shared_ptr<engine::RewardedVideoAd> javaAd)
    : javaAd_(std::move(javaAd)), adapter_(javaAd_ ? javaAd_->MediationAdapterClassName() : std::string()) {}

void Advertising::RewardedVideo::Show() {
  if (javaAd_) javaAd_->Show();
}

// A null listener still installs a proxy, which then drops each callback; it does not clear the
// SDK's listener.
void Advertising::RewardedVideo::SetRewardedVideoAdListener(std::shared_ptr<IRewardedVideoAdListener> listener) {
  if (javaAd_) javaAd_->SetListener(std::make_shared<JavaRewardedVideoAdListener>(std::move(listener))->ToJava());
}

// Copies each reward into the SDK's own type, keeping order and duplicates; an empty list is
// passed on as empty.
void Advertising::RewardedVideo::SetRewards(const std::vector<Reward>& rewards) {
  std::vector<engine::AdReward> list;
  list.reserve(rewards.size());
  for (const Reward& r : rewards) list.push_back({r.Type, r.Amount});
  if (javaAd_) javaAd_->SetRewards(std::move(list));
}

Advertising::InterstitialAd::InterstitialAd(std::shared_ptr<engine::InterstitialAd> javaAd)
    : javaAd_(std::move(javaAd)), adapter_(javaAd_ ? javaAd_->MediationAdapterClassName() : std::string()) {}

void Advertising::InterstitialAd::Show() {
  if (javaAd_) javaAd_->Show();
}

void Advertising::InterstitialAd::SetInterstitialAdListener(std::shared_ptr<IInterstitialAdListener> listener) {
  if (javaAd_) javaAd_->SetListener(std::make_shared<JavaInterstitialAdListener>(std::move(listener))->ToJava());
}

// Asks the SDK unconditionally and overwrites both cached answers, so a direct call also serves as
// a refresh.
void Advertising::CheckAdsEnabled() {
  g.RewardedVideoAdsEnabled = engine::PublisherSdk::AreRewardedVideoAdsEnabled();
  g.RewardedVideoAdsEnabledChecked = true;
  g.InterstitialAdsEnabled = engine::PublisherSdk::AreInterstitialAdsEnabled();
  g.InterstitialAdsEnabledChecked = true;
}

bool Advertising::AreRewardedVideoAdsEnabled() {
  if (!g.RewardedVideoAdsEnabledChecked) CheckAdsEnabled();
  return g.RewardedVideoAdsEnabled;
}

bool Advertising::AreInterstitialAdsEnabled() {
  if (!g.InterstitialAdsEnabledChecked) CheckAdsEnabled();
  return g.InterstitialAdsEnabled;
}

void Advertising::SetRewardedVideoAdStatusListener(std::shared_ptr<IRewardedVideoAdReadyListener> listener) {
  engine::PublisherSdk::SetRewardedVideoAdStatusListener(
      std::make_shared<JavaRewardedVideoAdReadyListener>(std::move(listener))->ToJava());
}

void Advertising::SetInterstitialAdStatusListener(std::shared_ptr<IInterstitialAdReadyListener> listener) {
  engine::PublisherSdk::SetInterstitialAdStatusListener(
      std::make_shared<JavaInterstitialAdReadyListener>(std::move(listener))->ToJava());
}

// Passed as a template argument to the ready proxy, so its signature must match the Wrap parameter
// there.
std::shared_ptr<Advertising::IRewardedVideoAd> Advertising::RewardedVideoAdFromJavaObj(
    std::shared_ptr<engine::RewardedVideoAd> ad) {
  return std::make_shared<RewardedVideo>(std::move(ad));
}

std::shared_ptr<Advertising::IInterstitialAd> Advertising::InterstitialAdFromJavaObj(
    std::shared_ptr<engine::InterstitialAd> ad) {
  return std::make_shared<InterstitialAd>(std::move(ad));
}

}  // namespace pruxa
