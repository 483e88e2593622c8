/*
 * Carries SDK ad callbacks to the game's listeners. ToJava bundles a proxy's methods into the set
 * of functions the SDK calls; each one forwards to the held callback, or does nothing if that is
 * null. Rewards are converted to the game's type on the way.
 */
#include "game/services/AdvertisingProxies.h"

namespace pruxa {

void JavaRewardedVideoAdListener::onStarted() {
  if (callback_) callback_->OnStarted();
}

// Builds a list of the same length and order before forwarding, so an empty SDK list reaches the
// listener as an empty list.
void JavaRewardedVideoAdListener::onComplete(const std::vector<engine::AdReward>& list) {
  std::vector<Advertising::Reward> rewards(list.size());
  for (size_t i = 0; i < list.size(); ++i) rewards[i] = Advertising::Reward(list[i].type, list[i].amount);
  if (callback_) callback_->OnComplete(rewards);
}

void JavaRewardedVideoAdListener::onCancel() {
  if (callback_) callback_->OnCancel();
}

void JavaRewardedVideoAdListener::onError(int code, const std::string& msg) {
  if (callback_) callback_->OnError(code, msg);
}

// The proxy must already be owned by a shared_ptr, or shared_from_this throws. The functions are
// matched by position: started, complete, cancel, error. Swapping started and cancel would still
// compile.
engine::RewardedAdListener JavaRewardedVideoAdListener::ToJava() {
  auto self = shared_from_this();
  return {[self] { self->onStarted(); },
          [self](const std::vector<engine::AdReward>& list) { self->onComplete(list); },
          [self] { self->onCancel(); },
          [self](int code, const std::string& msg) { self->onError(code, msg); }};
}

void JavaInterstitialAdListener::onError(int code, const std::string& msg) {
  if (callback_) callback_->OnError(code, msg);
}

void JavaInterstitialAdListener::onShown() {
  if (callback_) callback_->OnShown();
}

void JavaInterstitialAdListener::onClicked() {
  if (callback_) callback_->OnClicked();
}

void JavaInterstitialAdListener::onClosed() {
  if (callback_) callback_->OnClosed();
}

// Error comes first here, unlike in the rewarded set; the three functions after it share one
// signature, so only their order tells them apart.
engine::InterstitialAdListener JavaInterstitialAdListener::ToJava() {
  auto self = shared_from_this();
  return {[self](int code, const std::string& msg) { self->onError(code, msg); },
          [self] { self->onShown(); },
          [self] { self->onClicked(); },
          [self] { self->onClosed(); }};
}

}  // namespace pruxa
