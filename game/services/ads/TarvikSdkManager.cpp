/*
 * Shows the rewarded and interstitial ads that the SDK has reported ready, and sends analytics
 * events about them. Start registers one Listener for both kinds of ready signal; it puts each ad
 * into a static slot, and the Display methods show whatever their slot holds. DisplayRewarded also
 * leaves the reward type in a static field, which RewardedAdResultCallback reads for its event and
 * then sets back to None.
 */
#include "game/services/ads/TarvikSdkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameConstants.h"
#include "game/core/Quilm.h"
#include "game/services/AdManager.h"
#include "game/services/Features.h"

namespace pruxa {

// Handed to the SDK, which may hold it past the component: it forwards only while the component lives.
class TarvikSdkManager::Listener final : public Advertising::IRewardedVideoAdReadyListener,
                                         public Advertising::IInterstitialAdReadyListener,
                                         public Advertising::IRewardedVideoAdListener {
 public:
  explicit Listener(TarvikSdkManager& owner) : owner_(&owner) {}
  // The slots are static and filled without asking for the owner, so a ready ad is kept even when
  // the component is gone. A newer ad replaces the one before it.
  void OnAdReady(std::shared_ptr<Advertising::IRewardedVideoAd> ad) override { RewardedAd = std::move(ad); }
  void OnAdReady(std::shared_ptr<Advertising::IInterstitialAd> ad) override { InterAd = std::move(ad); }
  void OnStarted() override {}
  void OnComplete(const std::vector<Advertising::Reward>&) override { Report(AdResult::Finished); }
  void OnCancel() override { Report(AdResult::Skipped); }
  void OnError(int, const std::string&) override { Report(AdResult::Failed); }

 private:
  void Report(AdResult result) {
    if (TarvikSdkManager* owner = owner_.Get()) owner->RewardedAdResultCallback(result);
  }
  engine::Ref<TarvikSdkManager> owner_;
};

void TarvikSdkManager::Awake() {
  // The newcomer is the one destroyed. It returns before the assignment below, so Instance stays
  // on the component that came first.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(gameObject()->Name() + " is already in the scene and previous one has destroyed.");
    engine::Destroy(*this);
    return;
  }
  Instance = this;
}

void TarvikSdkManager::Start() {
  listener_ = std::make_shared<Listener>(*this);
  Advertising::SetRewardedVideoAdStatusListener(listener_);
  Advertising::SetInterstitialAdStatusListener(listener_);
}

// A disabled request returns before the reward type is recorded and leaves the previous one in
// place. The impression event goes out before the readiness check, so a request that ends in the
// toast is counted too.
void TarvikSdkManager::DisplayRewarded(RewardType rewardedType, Params param) {
  const int level = AdManager::LevelPlusOne();
  if (!GameConstants::IS_AD_ENABLE()) {
    Quilm::Event("rw_ad_is_not_enable", level, &param);
    return;
  }
  engine::Log::Info("[AD]: calling DisplayRewarded method");
  CurrentRequestRewardedType = rewardedType;
  param.Set("rewardedType", engine::EnumName(rewardedType));
  Quilm::Event("rw_ad_impression", level, &param);
  if (!RewardedAd) {
    AdUtility::ShowNotReadyToast();
    engine::Log::Error("Rewarded is null");
    return;
  }
  RewardedAd->Show();
}

// Unlike a rewarded request, a missing interstitial is only logged; the player gets no toast.
void TarvikSdkManager::DisplayInter() {
  if (!GameConstants::IS_INTER_ENABLE()) {
    Quilm::Event("inter_ad_is_not_enable", AdManager::LevelPlusOne(), nullptr);
    return;
  }
  if (!InterAd) {
    engine::Log::Error("Inter is null");
    return;
  }
  InterAd->Show();
}

void TarvikSdkManager::ShowPrivacyPolicyDialog() { Features::PrivacyPolicy::ShowPrivacyPolicyDialog(); }

void TarvikSdkManager::RewardedAdResultCallback(AdResult result) {
  const int level = AdManager::LevelPlusOne();
  // Read before the reset at the end, which would turn the name into that of None.
  const std::string name = engine::EnumName(CurrentRequestRewardedType);
  switch (result) {
    case AdResult::Finished: {
      Params bag = Params::New().Set("rewarded_type", name);
      Quilm::Event("rw_ad_skipped", level, &bag);
      break;
    }
    case AdResult::Skipped: SendRewardedTypeEvent("rw_ad_finished", name, level); break;
    case AdResult::Failed: {
      Params bag = Params::New().Set("rewarded_type", name);
      Quilm::Event("rw_ad_finished", level, &bag);
      break;
    }
    default: throw engine::ArgumentOutOfRange("result");
  }
  CurrentRequestRewardedType = RewardType::None;
}

// Builds the reward type into the event name instead of sending it as a parameter: "rw_ad" and
// "None" give "rw_ad_None".
void TarvikSdkManager::SendRewardedTypeEvent(const std::string& name, const std::string& rewardedType, int level) {
  Params empty;
  Quilm::Event(name + "_" + rewardedType, level, &empty);
}

}  // namespace pruxa
