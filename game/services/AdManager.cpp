/*
 * Decides when rewarded videos, interstitials and the banner may show, and shows them. Start
 * registers one listener with the SDK; its calls store the ready ads and turn a rewarded video's
 * outcome into an event for subscribers. The gates combine remote switches, the player's level and
 * the SDK being up, so they stay closed until Start has run. The banner is judged again at each
 * level start, while interstitials also wait for time to pass since the last one closed.
 */
#include "game/services/AdManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/services/CanvasContainerResizer.h"
#include "game/services/CanvasContainerResizerManager.h"
#include "game/services/ads/BannerController.h"
#include "game/services/TarvikSdkInterListener.h"

namespace pruxa {

// The SDK needs objects to call, while the manager's state is static, so this one holds no data
// and forwards each call to the static method of the same name.
class AdManager::SdkListener final : public Advertising::IRewardedVideoAdReadyListener,
                                     public Advertising::IInterstitialAdReadyListener,
                                     public Advertising::IRewardedVideoAdListener {
 public:
  void OnAdReady(std::shared_ptr<Advertising::IRewardedVideoAd> ad) override { AdManager::OnAdReady(std::move(ad)); }
  void OnAdReady(std::shared_ptr<Advertising::IInterstitialAd> ad) override { AdManager::OnAdReady(std::move(ad)); }
  void OnStarted() override { AdManager::OnStarted(); }
  void OnComplete(const std::vector<Advertising::Reward>& rewards) override { AdManager::OnComplete(rewards); }
  void OnCancel() override { AdManager::OnCancel(); }
  void OnError(int code, const std::string& msg) override { AdManager::OnError(code, msg); }
};

namespace {
void Send(const std::string& name, int level, const Params* params) { Quilm::Event(name, level, params); }

const char* Word(bool b) { return b ? "True" : "False"; }

bool Remote(RemoteKey key, bool fallback, bool versioned = true) {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(key, fallback, versioned);
}

// Open from the configured level on, 2 when no remote value is set: a player at level 1 fails 2 <=
// 1, and at level 2 passes.
bool LevelGate(RemoteKey firstLevel) {
  const float first = RemoteConfigUtility::GetInstance().GetRemoteWithKey(firstLevel, 2.0f, true);
  return first <= static_cast<float>(AdManager::LevelPlusOne());
}

void LogRequirements(bool master, bool level, bool remoteEnabled) {
  engine::Log::Info(std::string("Ad requirements: master:") + Word(master) + ", level:" + Word(level) +
                    ", remote_enabled:" + Word(remoteEnabled));
}

void MakeRoomForBanner(bool state) {
  if (CanvasContainerResizerManager* resizers = CanvasContainerResizerManager::Instance.Get())
    resizers->UpdateCanvasScales(state);
}
}  // namespace

void AdManager::Awake() {
  Instance = this;
  // Called for its side effect: the first call stamps the current time, so the wait for the first
  // interstitial runs from here and not from the first time the gate is asked.
  LastAdDisplayedAt();
}

void AdManager::OnEnable() { subscriptions_.Add(GameManager::OnLevelStarted, this, &AdManager::OnLevelStarted); }

void AdManager::OnDisable() { subscriptions_.Clear(); }

void AdManager::Start() {
  // The listener is static, so a later component's Start registers the same object again instead
  // of a second one.
  if (!listener_) listener_ = std::make_shared<SdkListener>();
  Advertising::SetInterstitialAdStatusListener(listener_);
  Advertising::SetRewardedVideoAdStatusListener(listener_);
  tarvikSdkInterListener = std::make_shared<TarvikSdkInterListener>();
  // The stand-in SDK is up as soon as its listeners are set.
  OnBrelkAdsSdkInitializedEvent("stand-in");
}

engine::DateTime AdManager::LastAdDisplayedAt() {
  // Filled on first use, so the dereference below has a value even when nothing has been shown or
  // after a static reset.
  if (!_lastAdDisplayedAt) _lastAdDisplayedAt = engine::Clock::Current().LocalNow();
  return *_lastAdDisplayedAt;
}

bool AdManager::GetMasterCheck() { return Remote(RemoteKey::ENABLE_ADS, true); }

// Reads the remote switches and the SDK state; unlike the other two gates it has no level
// condition.
bool AdManager::ShouldDisplayRewarded() {
  const bool master = GetMasterCheck();
  const bool remoteEnabled = Remote(RemoteKey::ENABLE_REWARDED, true);
  engine::Log::Info(std::string("Ad requirements: master:") + Word(master) + ", remote_enabled:" + Word(remoteEnabled));
  return _isInitialized && master && remoteEnabled;
}

bool AdManager::ShouldDisplayInterstitial() {
  if (!_timeInterFrequencyLogic) _timeInterFrequencyLogic = std::make_unique<TimeInterFrequencyLogic>();
  // The comparison is strict: with a 30 second interval and a last ad at 12:00:00, the gate is
  // still shut at 12:00:30 and opens just after.
  const bool timeGate =
      engine::Clock::Current().LocalNow() > LastAdDisplayedAt().AddSeconds(_timeInterFrequencyLogic->GetTime());
  const bool levelGate = LevelGate(RemoteKey::FIRST_INTERSTITIAL_LEVEL);
  const bool master = GetMasterCheck();
  const bool remoteEnabled = Remote(RemoteKey::ENABLE_INTERSTITIALS, true);
  // The log omits the time gate and the SDK state, so three True values can still go with a
  // refusal.
  LogRequirements(master, levelGate, remoteEnabled);
  return timeGate && master && remoteEnabled && levelGate && _isInitialized;
}

bool AdManager::ShouldDisplayBanner() {
  const bool levelGate = LevelGate(RemoteKey::FIRST_BANNER_LEVEL);
  const bool master = GetMasterCheck();
  const bool remoteEnabled = Remote(RemoteKey::ENABLE_BANNER, true);
  LogRequirements(master, levelGate, remoteEnabled);
  if (GameManager* game = GameManager::Instance.Get()) game->TestBanners = false;
  // This build needs a second switch, read unversioned and off by default, so the banner stays
  // hidden until the remote value turns it on.
  if (GameConstants::IsChineseBuild && !Remote(RemoteKey::BANNER_ENABLED, false, false)) return false;
  return master && remoteEnabled && levelGate && _isInitialized;
}

void AdManager::UpdateAdWatchDate() { _lastAdDisplayedAt = engine::Clock::Current().LocalNow(); }

void AdManager::ShowBanner() {
  // The canvases are rescaled before the strip appears; HideBanner goes the other way, removing
  // the strip before giving the space back.
  MakeRoomForBanner(true);
  if (BannerController* banner = BannerController::Instance.Get()) banner->Show();
  OnShowBanner.Raise();
}

void AdManager::HideBanner() {
  if (BannerController* banner = BannerController::Instance.Get()) banner->Hide();
  MakeRoomForBanner(false);
  OnHideBanner.Raise();
}

void AdManager::OnLevelStarted() {
  // _bannerLoaded makes this act on changes alone: an open gate with the banner already up, or a
  // closed gate with none, does nothing. The two ad-event handlers are called directly to show or
  // hide the strip and set the flag.
  if (ShouldDisplayBanner()) {
    if (!_bannerLoaded) OnBrelkAdsAdLoadedEvent("banner", 0);
  } else if (_bannerLoaded) {
    OnBrelkAdsAdFailedEvent("banner", "gate closed");
  }
}

void AdManager::OnInterstitialAdOpenedEvent() { engine::Log::Info("interstitial displayed!"); }

void AdManager::OnInterstitialAdClosedEvent() {
  engine::Log::Info("interstitial closed!");
  // The interval to the next interstitial counts from closing, so the time spent watching is not
  // part of it.
  UpdateAdWatchDate();
}

void AdManager::OnBrelkAdsAdLoadedEvent(const std::string&, float) {
  _bannerLoaded = true;
  ShowBanner();
}

void AdManager::OnBrelkAdsAdFailedEvent(const std::string&, const std::string&) {
  HideBanner();
  _bannerLoaded = false;
}

void AdManager::OnBrelkAdsSdkInitializedEvent(const std::string&) { _isInitialized = true; }

int AdManager::LevelPlusOne() {
  GameManager* manager = GameManager::Instance.Get();
  return manager ? manager->GetLevelPlusOne() : 1;
}

// Records the request type for the result callback and adds it to the caller's params, which are
// changed in place. The impression goes out before the checks, so refused requests are counted
// too. True means Show was called, not that the video was watched; the outcome arrives through the
// listener.
bool AdManager::DisplayRewarded(RewardType rewardedType, Params& param) {
  engine::Log::Info("[AD]: calling DisplayRewarded method");
  CurrentRequestRewardedType = rewardedType;
  param.Set("rewardedType", engine::EnumName(rewardedType));
  const int level = LevelPlusOne();
  Send("rw_ad_impression", level, &param);
  if (!GameConstants::IS_AD_ENABLE()) {
    Send("rw_ad_is_not_enable", level, &param);
    return false;
  }
  if (!RewardedAd) {
    AdUtility::ShowNotReadyToast();
    return false;
  }
  // Attached before Show, so a report made during Show already has a receiver.
  RewardedAd->SetRewardedVideoAdListener(listener_);
  RewardedAd->Show();
  return true;
}

// Ends the running rewarded request: sends its analytics, then tells subscribers the type and
// result. A report with no ad held is dropped.
void AdManager::RewardedAdResultCallback(AdResult result) {
  if (!RewardedAd) return;
  const int level = LevelPlusOne();
  const std::string name = engine::EnumName(CurrentRequestRewardedType);
  switch (result) {
    case AdResult::Finished: {
      Params bag = Params::New().Set("rewarded_type", name);
      Send("rw_ad_skipped", level, &bag);
      break;
    }
    case AdResult::Skipped: SendRewardedTypeEvent("rw_ad_finished", name, level); break;
    case AdResult::Failed: {
      Params bag = Params::New().Set("rewarded_type", name);
      Send("inter_ad_finished", level, &bag);
      break;
    }
    // Shown, Clicked and Close are not final results; they throw before anything is raised, and
    // the request type stays set.
    default: throw engine::ArgumentOutOfRange("result");
  }
  // Raised before the type is cleared, because subscribers receive it as an argument; a repeated
  // report would carry None.
  OnRewardedAdCallback.Raise(CurrentRequestRewardedType, result);
  CurrentRequestRewardedType = RewardType::None;
}

void AdManager::SendRewardedTypeEvent(const std::string& name, const std::string& rewardedType, int level) {
  // The type becomes part of the event name: "rw_ad_finished" with "SkipLevel" gives
  // "rw_ad_finished_SkipLevel", sent with an empty bag.
  Params empty;
  Send(name + "_" + rewardedType, level, &empty);
}

// Only the disabled switch is reported to analytics; a closed gate or a missing ad returns
// silently.
void AdManager::DisplayInterstitial() {
  if (!GameConstants::IS_INTER_ENABLE()) {
    Send("inter_ad_is_not_enable", LevelPlusOne(), nullptr);
    return;
  }
  if (!ShouldDisplayInterstitial()) return;
  if (!InterAd) return;
  // The listener can be missing if this runs before Start or after a static reset.
  if (!tarvikSdkInterListener) tarvikSdkInterListener = std::make_shared<TarvikSdkInterListener>();
  InterAd->SetInterstitialAdListener(tarvikSdkInterListener);
  InterAd->Show();
}

}  // namespace pruxa
