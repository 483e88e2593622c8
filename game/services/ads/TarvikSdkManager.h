#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Params.h"
#include "game/services/AdUtility.h"
#include "game/services/Advertising.h"

namespace pruxa {

// The SDK package's own ad component: it keeps its own ready ads and reports results to analytics only, with
// no game callback. The game's ads go through AdManager; a scene carrying both would have two ready listeners.
class TarvikSdkManager : public engine::Component {
  ENGINE_TYPE(TarvikSdkManager)
 public:
  using AdResult = AdUtility::AdResult;

  static inline engine::Ref<TarvikSdkManager> Instance;
  static inline std::shared_ptr<Advertising::IRewardedVideoAd> RewardedAd;
  static inline std::shared_ptr<Advertising::IInterstitialAd> InterAd;
  static inline RewardType CurrentRequestRewardedType = RewardType::None;
  static inline engine::StaticReset reset_{[] {
    RewardedAd.reset();
    InterAd.reset();
    CurrentRequestRewardedType = RewardType::None;
  }};

  void Awake() override;
  void Start() override;

  void DisplayRewarded(RewardType rewardedType, Params param);
  void DisplayInter();
  void ShowPrivacyPolicyDialog();
  void RewardedAdResultCallback(AdResult result);
  void SendRewardedTypeEvent(const std::string& name, const std::string& rewardedType, int level);

 private:
  class Listener;
  std::shared_ptr<Listener> listener_;
};

}  // namespace pruxa
