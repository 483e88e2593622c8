#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/services/TarvikSdkInterListener.h"

namespace pruxa {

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
}  // namespace

void AdManager::Awake() { Instance = this; }

void AdManager::Start() {
  if (!listener_) listener_ = std::make_shared<SdkListener>();
  Advertising::SetInterstitialAdStatusListener(listener_);
  Advertising::SetRewardedVideoAdStatusListener(listener_);
  tarvikSdkInterListener = std::make_shared<TarvikSdkInterListener>();
}

int AdManager::LevelPlusOne() {
  GameManager* manager = GameManager::Instance.Get();
  return manager ? manager->GetLevelPlusOne() : 1;
}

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
  RewardedAd->SetRewardedVideoAdListener(listener_);
  RewardedAd->Show();
  return true;
}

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
    default: throw engine::ArgumentOutOfRange("result");
  }
  OnRewardedAdCallback.Raise(CurrentRequestRewardedType, result);
  CurrentRequestRewardedType = RewardType::None;
}

void AdManager::SendRewardedTypeEvent(const std::string& name, const std::string& rewardedType, int level) {
  Params empty;
  Send(name + "_" + rewardedType, level, &empty);
}

void AdManager::DisplayInterstitial() {
  if (!GameConstants::IS_INTER_ENABLE()) {
    Send("inter_ad_is_not_enable", LevelPlusOne(), nullptr);
    return;
  }
  if (!InterAd) return;
  if (!tarvikSdkInterListener) tarvikSdkInterListener = std::make_shared<TarvikSdkInterListener>();
  InterAd->SetInterstitialAdListener(tarvikSdkInterListener);
  InterAd->Show();
}

}  // namespace pruxa
