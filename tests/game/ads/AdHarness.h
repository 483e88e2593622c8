#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PublisherSdk.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/AdManager.h"
#include "game/services/AdUtility.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// What the next rewarded show reports. Held reports nothing: the ad stays running until the test ends it
// (engine::PublisherSdk::CompleteLast, CancelLast or FailLast).
enum class AdOutcome { Finished, Skipped, Failed, NotReady, ReportedTwice, Held };

// Ads for any screen's test: places AdManager, AdUtility and an analytics client that keeps what it is given
// (never started, so nothing is posted), scripts the SDK stand-in and reads back the analytics events.
// Switch ads off (SetAdsEnabled) before the first request: the game asks the SDK once per run.
class AdHarness {
 public:
  explicit AdHarness(engine::test::HeadlessWorld& hw) : hw_(hw) {
    engine::PublisherSdk::SetReloadAfterShow(false);
    auto* root = engine::GameObject::Create("AdHarness");
    if (!QuilmCore::Instance) root->AddComponent<QuilmCore>();
    if (!AdManager::Instance) root->AddComponent<AdManager>();
    if (!AdUtility::Instance) root->AddComponent<AdUtility>();
    Pump();
  }

  ~AdHarness() {
    if (storedRemote_) RemoteConfig::GetInstance().Clear();
  }

  AdUtility& Ads() { return *AdUtility::Instance.Get(); }

  // Remote settings by key, each under the name the game reads it by.
  void StoreRemote(const std::vector<std::pair<RemoteKey, std::string>>& pairs, bool versioned = true) {
    nlohmann::json doc = {{"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
    for (const auto& [key, value] : pairs) {
      doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, versioned));
      doc["data"]["values"].push_back(value);
    }
    RemoteConfig::GetInstance().Init(doc.dump(), "test");
    storedRemote_ = true;
  }

  // Interstitials allowed from level 1, and the clock past the wait since start-up.
  void OpenInterstitialGates() {
    StoreRemote({{RemoteKey::FIRST_INTERSTITIAL_LEVEL, "1"}});
    hw_.clock().Advance(61);
  }

  void SetAdsEnabled(bool rewarded, bool interstitial = true) {
    engine::PublisherSdk::SetAdsEnabled(rewarded, interstitial);
  }
  void SetFreeRewarded(bool on) { VurnPrefAdapter::SetInt(AdUtility::kFreeRewardedPref, on ? 1 : 0); }

  // Scripts the next rewarded show. NotReady drops the held ad (and stops new reports); any other outcome
  // first makes sure an ad is held.
  void NextRewarded(AdOutcome outcome) {
    using engine::AdKind;
    using engine::PublisherSdk;
    using engine::RewardedOutcome;
    if (outcome == AdOutcome::NotReady) {
      PublisherSdk::SetReadyPolicy(AdKind::Rewarded, engine::AdReadyPolicy::Never);
      AdManager::RewardedAd.reset();
      return;
    }
    if (!AdManager::IsRewardedReady() && PublisherSdk::ReportReady(AdKind::Rewarded)) Pump();
    switch (outcome) {
      case AdOutcome::Finished: PublisherSdk::QueueRewarded(RewardedOutcome::StartedThenComplete); break;
      case AdOutcome::Skipped: PublisherSdk::QueueRewarded(RewardedOutcome::Cancel); break;
      case AdOutcome::Failed: PublisherSdk::QueueRewarded(RewardedOutcome::Error, 3, "no fill"); break;
      case AdOutcome::ReportedTwice: PublisherSdk::QueueRewarded(RewardedOutcome::CompleteThenCancel); break;
      case AdOutcome::Held: PublisherSdk::QueueRewarded(RewardedOutcome::NoCallback); break;
      case AdOutcome::NotReady: break;
    }
  }

  // Lets the SDK's reports arrive (they come through the dispatcher at the next frames).
  void Pump(int frames = 2) { hw_.Step(frames); }

  // The analytics events given to the client so far, oldest first, each as
  // "name L<level>[ key=value ...][ #key=int ...][ ~key=double ...][ custom=text]".
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    QuilmCore* core = QuilmCore::Instance.Get();
    if (!core) return out;
    for (const QuilmRequest& request : core->Queue()) {
      if (request.url.find(QuilmCore::kEventPath) == std::string::npos) continue;
      auto e = nlohmann::json::parse(request.data);
      std::string line = e.value("type", "") + " L" + std::to_string(e.value("level", 0));
      for (int i = 1; i <= 4; ++i) {
        std::string k = e.value("key_string" + std::to_string(i), "");
        if (!k.empty()) line += " " + k + "=" + e.value("value_string" + std::to_string(i), "");
      }
      for (int i = 1; i <= 4; ++i) {
        std::string k = e.value("key_int" + std::to_string(i), "");
        if (!k.empty()) line += " #" + k + "=" + std::to_string(e.value("value_int" + std::to_string(i), 0));
      }
      for (int i = 1; i <= 4; ++i) {
        std::string k = e.value("key_double" + std::to_string(i), "");
        if (!k.empty()) line += " ~" + k + "=" + std::to_string(e.value("value_double" + std::to_string(i), 0.0));
      }
      std::string custom = e.value("custom_data", "");
      if (!custom.empty()) line += " custom=" + custom;
      out.push_back(line);
    }
    return out;
  }

 private:
  engine::test::HeadlessWorld& hw_;
  bool storedRemote_ = false;
};

}  // namespace pruxa::test
