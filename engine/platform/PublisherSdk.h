#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PublisherAd.h"

namespace engine {

// When a fresh ad is reported after a ready listener is set (and after each show, with ReloadAfterShow).
enum class AdReadyPolicy { Immediate, AfterSeconds, Manual, Never };
enum class RewardedOutcome { StartedThenComplete, Cancel, Error, NoCallback, CompleteThenCancel };
enum class InterstitialOutcome { ShownThenClosed, Error, Clicked, NoCallback };

// Stand-in for the regional publisher's SDK: ads-enabled answers, ready reports carrying ad objects, the
// listener calls of each show and the privacy-policy dialog, scripted by tests. Every callback reaches the
// game through the dispatcher, in order. Calls are recorded by their SDK method names.
class PublisherSdk {
 public:
  using RewardedReady = std::function<void(std::shared_ptr<RewardedVideoAd>)>;
  using InterstitialReady = std::function<void(std::shared_ptr<InterstitialAd>)>;

  static bool AreRewardedVideoAdsEnabled();
  static bool AreInterstitialAdsEnabled();
  static void SetRewardedVideoAdStatusListener(RewardedReady listener);
  static void SetInterstitialAdStatusListener(InterstitialReady listener);
  static void ShowPrivacyPolicyDialog();

  // Scripting.
  static void SetAdsEnabled(bool rewarded, bool interstitial);
  static void SetReadyPolicy(AdKind kind, AdReadyPolicy policy, double seconds = 0);
  static void SetReloadAfterShow(bool reload);
  static bool ReportReady(AdKind kind);  // Manual policy: a fresh ad at the next drain; false without listener
  static void QueueRewarded(RewardedOutcome outcome, int code = 0, std::string message = {});
  static void QueueInterstitial(InterstitialOutcome outcome, int code = 0, std::string message = {});
  static void SetDefaultRewarded(RewardedOutcome outcome);
  // Act on the last rewarded show, with its listener of that moment (CompleteLast reports started, complete).
  static bool CompleteLast();
  static bool CancelLast();
  static bool FailLast(int code, std::string message);
  // Callbacks are handed to the dispatcher from a worker thread instead of the calling thread.
  static void SetCallbacksFromWorker(bool fromWorker);
  // The named SDK method throws BridgeError(message) from now on.
  static void Fail(std::string_view method, std::string message);

  // Records.
  static const std::vector<std::string>& Calls();
  static int StatusListenerRegistrations(AdKind kind);
  static int PrivacyPolicyDialogs();
  static std::shared_ptr<RewardedVideoAd> LastRewarded();  // last ad reported ready
  static std::shared_ptr<InterstitialAd> LastInterstitial();

  static void Reset();

 private:
  friend class RewardedVideoAd;
  friend class InterstitialAd;
  static void Record(std::string_view method);
  static void Shown(RewardedVideoAd& ad);
  static void Shown(InterstitialAd& ad);
  static void ScheduleReady(AdKind kind);
  static void PollReady();
};

}  // namespace engine
