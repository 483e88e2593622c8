/*
 * Plays the ad side of the SDK from scripted state: setting a ready listener schedules a report
 * that creates an ad, and showing that ad takes the next queued outcome, posts the matching
 * listener calls and, if reloading is on, schedules another ad. Work goes through PostTask, which
 * ties it to the current generation so that Reset can cancel it. Delayed reports wait in a list
 * that PollReady checks against the clock. SDK-named calls pass through Record first, where a
 * scripted failure throws before they take effect.
 */
#include "engine/platform/PublisherSdk.h"

#include <deque>
#include <map>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"
#include "engine/platform/JavaBridge.h"

namespace engine {
namespace {
template <class Outcome>
struct Scripted {
  Outcome outcome;
  int code = 0;
  std::string message;
};

// Copy of the listener and rewards at the latest rewarded show, so CompleteLast, CancelLast and
// FailLast can act after the ad has changed or gone. Interstitial shows leave it alone.
struct LastShow {
  bool valid = false;
  bool hasListener = false;
  RewardedAdListener listener;
  std::vector<AdReward> rewards;
};

struct PendingReady {
  AdKind kind;
  double due;
};

struct State {
  bool rewardedEnabled = true;
  bool interstitialEnabled = true;
  PublisherSdk::RewardedReady rewardedReady;
  PublisherSdk::InterstitialReady interstitialReady;
  // This array and the policy and delay arrays are indexed by Index(kind): rewarded 0,
  // interstitial 1.
  int registrations[2] = {0, 0};
  AdReadyPolicy policy[2] = {AdReadyPolicy::Immediate, AdReadyPolicy::Immediate};
  double delay[2] = {0, 0};
  bool reloadAfterShow = true;
  std::deque<Scripted<RewardedOutcome>> rewardedScript;
  std::deque<Scripted<InterstitialOutcome>> interstitialScript;
  RewardedOutcome defaultRewarded = RewardedOutcome::StartedThenComplete;
  LastShow last;
  bool fromWorker = false;
  // The transparent comparator lets CheckFailure look up a string_view without building a string.
  std::map<std::string, std::string, std::less<>> failures;
  std::vector<std::string> calls;
  int privacyDialogs = 0;
  std::shared_ptr<RewardedVideoAd> lastRewarded;
  std::shared_ptr<InterstitialAd> lastInterstitial;
  int nextAdId = 1;
  std::vector<PendingReady> pending;
  // True while a PollReady post is outstanding, which keeps a second polling chain from starting.
  bool polling = false;
  int generation = 0;  // posts made before a Reset are dropped
};
State g;
StaticReset reset([] { PublisherSdk::Reset(); });

int Index(AdKind kind) { return kind == AdKind::Rewarded ? 0 : 1; }

void CheckFailure(std::string_view method) {
  if (auto it = g.failures.find(method); it != g.failures.end()) throw BridgeError(it->second);
}

void ReportReadyNow(AdKind kind) {
  if (kind == AdKind::Rewarded) {
    // Both kinds draw from one counter, so a rewarded ad followed by an interstitial get ids 1 and
    // 2.
    auto ad = std::make_shared<RewardedVideoAd>(g.nextAdId++);
    g.lastRewarded = ad;
    // The listener is read when the report runs, not when it was scheduled. Calling a copy keeps
    // the function alive if it replaces its own registration or resets the SDK.
    if (auto listener = g.rewardedReady) listener(ad);
  } else {
    auto ad = std::make_shared<InterstitialAd>(g.nextAdId++);
    g.lastInterstitial = ad;
    if (auto listener = g.interstitialReady) listener(ad);
  }
}

void PostTask(std::function<void()> task) {
  int generation = g.generation;
  // The generation is compared when the task runs: a task posted in generation 3 does nothing once
  // Reset has moved to 4.
  auto guarded = [generation, task = std::move(task)] {
    if (generation == g.generation) task();
  };
  // Joining at once keeps the captured reference valid and makes successive posts enter the
  // dispatcher in call order, even though each uses its own thread.
  if (g.fromWorker)
    std::thread([&guarded] { Dispatcher::Post(std::move(guarded)); }).join();
  else
    Dispatcher::Post(std::move(guarded));
}

// The decayed parameter type keeps A from being deduced from the arguments, so it comes from fn
// alone. It also makes the post own copies: rewards passed to onComplete stay as they were at the
// show, whatever SetRewards does later.
template <class... A>
void PostCall(const std::function<void(A...)>& fn, std::decay_t<A>... args) {
  if (fn) PostTask([fn, args...] { fn(args...); });
}
}  // namespace

void PublisherSdk::Record(std::string_view method) {
  // Recorded before the failure check, so a call that throws still appears in Calls.
  g.calls.emplace_back(method);
  CheckFailure(method);
}

bool PublisherSdk::AreRewardedVideoAdsEnabled() {
  Record("areRewardedVideoAdsEnabled");
  return g.rewardedEnabled;
}

bool PublisherSdk::AreInterstitialAdsEnabled() {
  Record("areInterstitialAdsEnabled");
  return g.interstitialEnabled;
}

void PublisherSdk::SetRewardedVideoAdStatusListener(RewardedReady listener) {
  Record("setRewardedVideoAdStatusListener");
  g.rewardedReady = std::move(listener);
  ++g.registrations[0];
  // Each registration schedules a report of its own, so setting the listener twice under the
  // Immediate policy yields two ads.
  ScheduleReady(AdKind::Rewarded);
}

void PublisherSdk::SetInterstitialAdStatusListener(InterstitialReady listener) {
  Record("setInterstitialAdStatusListener");
  g.interstitialReady = std::move(listener);
  ++g.registrations[1];
  ScheduleReady(AdKind::Interstitial);
}

void PublisherSdk::ShowPrivacyPolicyDialog() {
  Record("showPrivacyPolicyDialog");
  ++g.privacyDialogs;
}

void PublisherSdk::SetAdsEnabled(bool rewarded, bool interstitial) {
  g.rewardedEnabled = rewarded;
  g.interstitialEnabled = interstitial;
}

void PublisherSdk::SetReadyPolicy(AdKind kind, AdReadyPolicy policy, double seconds) {
  g.policy[Index(kind)] = policy;
  g.delay[Index(kind)] = seconds;
}

void PublisherSdk::SetReloadAfterShow(bool reload) { g.reloadAfterShow = reload; }

bool PublisherSdk::ReportReady(AdKind kind) {
  // Works under any policy. The listener is checked here for the return value and read again when
  // the posted report runs.
  bool listening = kind == AdKind::Rewarded ? static_cast<bool>(g.rewardedReady) : static_cast<bool>(g.interstitialReady);
  if (!listening) return false;
  PostTask([kind] { ReportReadyNow(kind); });
  return true;
}

void PublisherSdk::ScheduleReady(AdKind kind) {
  switch (g.policy[Index(kind)]) {
    case AdReadyPolicy::Immediate:
      PostTask([kind] { ReportReadyNow(kind); });
      break;
    case AdReadyPolicy::AfterSeconds:
      // The due time is fixed here: at clock 10 with a delay of 2.5 the report is due at 12.5, and
      // later policy changes do not move it.
      g.pending.push_back({kind, Clock::Current().Monotonic() + g.delay[Index(kind)]});
      if (!g.polling) {
        g.polling = true;
        PostTask(PollReady);
      }
      break;
    case AdReadyPolicy::Manual:
    case AdReadyPolicy::Never:
      break;
  }
}

// Runs at each drain while a delayed report waits, so delays follow the (injectable) clock.
void PublisherSdk::PollReady() {
  double now = Clock::Current().Monotonic();
  std::vector<AdKind> due;
  // Due entries are moved out before any listener runs, because a listener may schedule another
  // report and change the pending list. The small tolerance lets a due time that differs only by
  // rounding count as reached.
  std::erase_if(g.pending, [&](const PendingReady& p) {
    if (p.due > now + 1e-9) return false;
    due.push_back(p.kind);
    return true;
  });
  for (AdKind kind : due) ReportReadyNow(kind);
  // Checked after the listeners ran, so a report they added keeps this chain going; polling was
  // still true then, and no second chain started.
  if (g.pending.empty())
    g.polling = false;
  else
    Dispatcher::Post([generation = g.generation] {
      if (generation == g.generation) PollReady();
    });
}

void PublisherSdk::QueueRewarded(RewardedOutcome outcome, int code, std::string message) {
  g.rewardedScript.push_back({outcome, code, std::move(message)});
}

void PublisherSdk::QueueInterstitial(InterstitialOutcome outcome, int code, std::string message) {
  g.interstitialScript.push_back({outcome, code, std::move(message)});
}

void PublisherSdk::SetDefaultRewarded(RewardedOutcome outcome) { g.defaultRewarded = outcome; }

void PublisherSdk::Shown(RewardedVideoAd& ad) {
  // Used when the queue is empty. Queued outcomes are taken first in, first out, one for each
  // show, even if the ad has no listener.
  Scripted<RewardedOutcome> next{g.defaultRewarded, 0, {}};
  if (!g.rewardedScript.empty()) {
    next = std::move(g.rewardedScript.front());
    g.rewardedScript.pop_front();
  }
  // Taken on each rewarded show; without a listener it makes the Last functions return false
  // rather than act on an earlier show.
  g.last = {true, ad.hasListener_, ad.listener_, ad.rewards_};
  if (ad.hasListener_) {
    const RewardedAdListener& l = ad.listener_;
    switch (next.outcome) {
      case RewardedOutcome::StartedThenComplete:
        PostCall(l.onStarted);
        PostCall(l.onComplete, ad.rewards_);
        break;
      case RewardedOutcome::Cancel: PostCall(l.onCancel); break;
      case RewardedOutcome::Error: PostCall(l.onError, next.code, next.message); break;
      case RewardedOutcome::NoCallback: break;
      case RewardedOutcome::CompleteThenCancel:
        PostCall(l.onComplete, ad.rewards_);
        PostCall(l.onCancel);
        break;
    }
  }
  // Scheduled after the outcome calls, so an immediate new ad is reported behind them. NoCallback
  // shows reload too.
  if (g.reloadAfterShow) ScheduleReady(AdKind::Rewarded);
}

void PublisherSdk::Shown(InterstitialAd& ad) {
  // Unlike rewarded ads, the fallback here is fixed: shown, then closed.
  Scripted<InterstitialOutcome> next{InterstitialOutcome::ShownThenClosed, 0, {}};
  if (!g.interstitialScript.empty()) {
    next = std::move(g.interstitialScript.front());
    g.interstitialScript.pop_front();
  }
  if (ad.hasListener_) {
    const InterstitialAdListener& l = ad.listener_;
    switch (next.outcome) {
      case InterstitialOutcome::ShownThenClosed:
        PostCall(l.onShown);
        PostCall(l.onClosed);
        break;
      case InterstitialOutcome::Error: PostCall(l.onError, next.code, next.message); break;
      case InterstitialOutcome::Clicked:
        PostCall(l.onShown);
        PostCall(l.onClicked);
        PostCall(l.onClosed);
        break;
      case InterstitialOutcome::NoCallback: break;
    }
  }
  if (g.reloadAfterShow) ScheduleReady(AdKind::Interstitial);
}

bool PublisherSdk::CompleteLast() {
  // The snapshot is not used up, so repeated calls report again. True means a listener was set,
  // even if its individual callbacks are empty.
  if (!g.last.valid || !g.last.hasListener) return false;
  PostCall(g.last.listener.onStarted);
  PostCall(g.last.listener.onComplete, g.last.rewards);
  return true;
}

bool PublisherSdk::CancelLast() {
  if (!g.last.valid || !g.last.hasListener) return false;
  PostCall(g.last.listener.onCancel);
  return true;
}

bool PublisherSdk::FailLast(int code, std::string message) {
  if (!g.last.valid || !g.last.hasListener) return false;
  PostCall(g.last.listener.onError, code, std::move(message));
  return true;
}

void PublisherSdk::SetCallbacksFromWorker(bool fromWorker) { g.fromWorker = fromWorker; }

void PublisherSdk::Fail(std::string_view method, std::string message) {
  // Naming the same method again replaces its message; the failure lasts until Reset.
  g.failures[std::string(method)] = std::move(message);
}

const std::vector<std::string>& PublisherSdk::Calls() { return g.calls; }
int PublisherSdk::StatusListenerRegistrations(AdKind kind) { return g.registrations[Index(kind)]; }
int PublisherSdk::PrivacyPolicyDialogs() { return g.privacyDialogs; }
std::shared_ptr<RewardedVideoAd> PublisherSdk::LastRewarded() { return g.lastRewarded; }
std::shared_ptr<InterstitialAd> PublisherSdk::LastInterstitial() { return g.lastInterstitial; }

void PublisherSdk::Reset() {
  // Carried across the reset because a fresh State starts at 0, which would let tasks posted in
  // generation 0 match again.
  int generation = g.generation + 1;
  g = State();
  g.generation = generation;
}

}  // namespace engine
