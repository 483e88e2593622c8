/*
 * Runs a rewarded request from a screen's callbacks to its result. DisplayRewarded stores the
 * failed, skipped and success actions, asks AdManager to show the video, and the manager's result
 * event later picks one of them to run. A request that cannot be served shows a notice and runs
 * the not-ready action instead. One set of actions is held at a time, so a new request replaces
 * the stored ones.
 */
#include "game/services/AdUtility.h"

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "game/core/Quilm.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/AdManager.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {
namespace {
// Callers may leave out any action; calling an empty std::function would throw.
void Run(const AdUtility::Action& a) {
  if (a) a();
}
}  // namespace

void AdUtility::Awake() { ClaimInstance(this, Instance); }

void AdUtility::OnEnable() {
  if (Instance.Get() != this) return;  // a second copy on its way out must not answer results too
  subscriptions_.Add(AdManager::OnRewardedAdCallback, this, &AdUtility::AdManagerOnRewardedAdCallback);
}

void AdUtility::OnDisable() {
  subscriptions_.Clear();
}

void AdUtility::ShowNotReadyToast() {
  engine::Log::Info(engine::Localization::Translate(kNotReadyTerm));
  if (auto* toast = UiLocator::GetUi<HoveringTextCanvasController>()) toast->ShowWithTerm(kNotReadyTerm, "");
}

void AdUtility::StoreActions(Action onAdFailed, Action onSkipped, Action onSuccess) {
  _onAdFailed = std::move(onAdFailed);
  _onSkipped = std::move(onSkipped);
  _onSuccess = std::move(onSuccess);
}

void AdUtility::DisplayRewarded(RewardType rewardType, Action onStartAction, Action onAdIsNotReadyAction,
                                Action onAdFailedAction, Action onSkippedAction, Action onSuccessAction,
                                std::optional<Params> eventParams) {
  // Replaced on each request, so params of an earlier one do not reach this one's result event.
  _eventParams = eventParams ? std::make_shared<Params>(std::move(*eventParams)) : nullptr;
  // With this preference at 1 no video is requested: the success action runs before this call
  // returns, and the not-ready action goes unused.
  if (VurnPrefAdapter::GetInt(kFreeRewardedPref, 0) == 1) {
    PassRewarded(rewardType, std::move(onStartAction), std::move(onAdFailedAction), std::move(onSkippedAction),
                 std::move(onSuccessAction));
    return;
  }
  // When the caller gave params, the bag is the same object as _eventParams, so the type added
  // here and in AdManager also reaches the result event. Otherwise it is a local bag, and the
  // result event goes out without params.
  std::shared_ptr<Params> bag = _eventParams ? _eventParams : std::make_shared<Params>();
  bag->CustomString(engine::EnumName(rewardType));
  if (!AdManager::IsRewardedReady()) {
    ShowNotReadyToast();
    Run(onAdIsNotReadyAction);
    return;
  }
  Run(onStartAction);
  // Stored before the video is requested, so a result reported during that call finds its action.
  StoreActions(std::move(onAdFailedAction), std::move(onSkippedAction), std::move(onSuccessAction));
  if (AdManager::DisplayRewarded(rewardType, *bag)) return;
  // Rewarded videos are switched off: the request ends here as not ready, so the screen gets its buttons back.
  StoreActions(nullptr, nullptr, nullptr);
  ShowNotReadyToast();
  Run(onAdIsNotReadyAction);
}

void AdUtility::DisplayRewarded(RewardType rewardType, Action onStartAction, Action onAdFailedAction,
                                Action onSuccessAction, std::optional<Params> eventParams) {
  // The failure action is copied three times, for not ready, failed and skipped; moving it would
  // leave some of them empty.
  DisplayRewarded(rewardType, std::move(onStartAction), onAdFailedAction, onAdFailedAction, onAdFailedAction,
                  std::move(onSuccessAction), std::move(eventParams));
}

void AdUtility::DisplayInterstitial() { AdManager::DisplayInterstitial(); }

void AdUtility::PassRewarded(RewardType rewardType, Action onStartAction, Action onAdFailedAction,
                             Action onSkippedAction, Action onSuccessAction) {
  Run(onStartAction);
  StoreActions(std::move(onAdFailedAction), std::move(onSkippedAction), std::move(onSuccessAction));
  // Uses the same path as a real result, so the payout and its event match, but AdManager sends no
  // impression.
  AdManagerOnRewardedAdCallback(rewardType, AdResult::Finished);
}

void AdUtility::AdManagerOnRewardedAdCallback(RewardType type, AdResult result) {
  const char* suffix = nullptr;
  Action* slot = nullptr;
  switch (result) {
    case AdResult::Finished: suffix = "_success"; slot = &_onSuccess; break;
    case AdResult::Skipped: suffix = "_skipped"; slot = &_onSkipped; break;
    case AdResult::Failed: suffix = "_failed"; slot = &_onAdFailed; break;
    default: throw engine::ArgumentOutOfRange("result");
  }
  // One payout per request: the slots empty before the action runs, so a repeated report (or a new request
  // made by the action itself) finds only what was stored after it.
  Action action = std::move(*slot);
  StoreActions(nullptr, nullptr, nullptr);
  Run(action);
  // The name joins type and outcome: SkipLevel with Finished gives "SkipLevel_success". It is sent
  // even when the action slot was empty.
  Event(engine::EnumName(type) + suffix, AdManager::LevelPlusOne(), _eventParams.get());
}

void AdUtility::Event(const std::string& eventName, int level, const Params* eventParams) {
  Quilm::Event(eventName, level, eventParams);
}

}  // namespace pruxa
