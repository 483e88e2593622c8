#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PublisherSdk.h"
#include "game/services/Advertising.h"

namespace pruxa {

// The objects the SDK calls back: each implements one SDK listener interface (Java method names) and
// forwards every call to the game-side callback it holds. `ToJava` is what is handed to the SDK; it keeps
// the proxy alive for as long as the SDK holds it.

// The SDK's one ad-ready interface, once per ad kind: the reported ad is wrapped before it is forwarded.
template <class JavaAd, class Ad, class ReadyListener, std::shared_ptr<Ad> (*Wrap)(std::shared_ptr<JavaAd>)>
class JavaAdReadyListener : public std::enable_shared_from_this<JavaAdReadyListener<JavaAd, Ad, ReadyListener, Wrap>> {
 public:
  explicit JavaAdReadyListener(std::shared_ptr<ReadyListener> callback) : callback_(std::move(callback)) {}
  void onAdReady(std::shared_ptr<JavaAd> ad) {
    if (callback_) callback_->OnAdReady(Wrap(std::move(ad)));
  }
  std::function<void(std::shared_ptr<JavaAd>)> ToJava() {
    return [self = this->shared_from_this()](std::shared_ptr<JavaAd> ad) { self->onAdReady(std::move(ad)); };
  }

 private:
  std::shared_ptr<ReadyListener> callback_;
};

using JavaRewardedVideoAdReadyListener =
    JavaAdReadyListener<engine::RewardedVideoAd, Advertising::IRewardedVideoAd,
                        Advertising::IRewardedVideoAdReadyListener, &Advertising::RewardedVideoAdFromJavaObj>;
using JavaInterstitialAdReadyListener =
    JavaAdReadyListener<engine::InterstitialAd, Advertising::IInterstitialAd, Advertising::IInterstitialAdReadyListener,
                        &Advertising::InterstitialAdFromJavaObj>;

class JavaRewardedVideoAdListener : public std::enable_shared_from_this<JavaRewardedVideoAdListener> {
 public:
  explicit JavaRewardedVideoAdListener(std::shared_ptr<Advertising::IRewardedVideoAdListener> callback)
      : callback_(std::move(callback)) {}
  void onStarted();
  void onComplete(const std::vector<engine::AdReward>& list);
  void onCancel();
  void onError(int code, const std::string& msg);
  engine::RewardedAdListener ToJava();

 private:
  std::shared_ptr<Advertising::IRewardedVideoAdListener> callback_;
};

class JavaInterstitialAdListener : public std::enable_shared_from_this<JavaInterstitialAdListener> {
 public:
  explicit JavaInterstitialAdListener(std::shared_ptr<Advertising::IInterstitialAdListener> callback)
      : callback_(std::move(callback)) {}
  void onError(int code, const std::string& msg);
  void onShown();
  void onClicked();
  void onClosed();
  engine::InterstitialAdListener ToJava();

 private:
  std::shared_ptr<Advertising::IInterstitialAdListener> callback_;
};

}  // namespace pruxa
