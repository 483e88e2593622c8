#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/PublisherSdk.h"
#include "game/core/GameConstants.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/AdManager.h"
#include "game/services/AdUtility.h"
#include "game/services/Advertising.h"
#include "game/services/Features.h"
#include "game/services/RegisterConsoleActions.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::AdKind;
using engine::PublisherSdk;
using Strings = std::vector<std::string>;

// The two overloads of DisplayRewarded. Five has separate actions for not ready, failed and
// skipped; Three has one failed action that stands for all of these.
enum class Form { Five, Three };

// A screen's request: each action writes its name when it runs.
struct Request {
  // In the order the actions ran, with repeats kept, so an action run twice fails the comparison.
  Strings ran;
  void Send(AdUtility& ads, Form form, RewardType type, std::optional<Params> bag) {
    // The action holds this Request's address, so the Request must stay in place until the last
    // frame that can deliver a result. The name is kept as a bare pointer, which is fine for the
    // string literals passed here.
    auto mark = [this](const char* name) { return [this, name] { ran.push_back(name); }; };
    if (form == Form::Five)
      ads.DisplayRewarded(type, mark("start"), mark("notReady"), mark("failed"), mark("skipped"), mark("success"),
                          std::move(bag));
    else
      ads.DisplayRewarded(type, mark("start"), mark("failed"), mark("success"), std::move(bag));
  }
};

// One text and one integer entry, so that both kinds show up in the event line as " screen=fail
// #gems=5".
Params CallerBag() { return Params::New().Set("screen", "fail").Set("gems", 5); }

// The world is a fixture member, so it outlives the harness that each test creates in its body and
// that keeps a reference to it.
class RewardedAdsTest : public ::testing::Test {
 protected:
  engine::test::HeadlessWorld hw;
};

// Runs five outcomes in both forms, with rewarded videos on and off, then all of them again with
// free rewarded set. Held is left out because it reports no result.
TEST(RewardedAds, EveryOutcomeRunsOneActionOnceWithItsEvents) {
  const std::string bag = " screen=fail #gems=5";
  // Sending the impression puts rewardedType and the custom text into the caller's bag, and the
  // result event then carries them too. rewardedType stands before #gems because the harness
  // prints text entries ahead of integers.
  const std::string sent = " screen=fail rewardedType=SkipLevel #gems=5 custom=SkipLevel";  // the bag once sent
  const std::string impression = "rw_ad_impression L1" + sent;
  struct Row {
    AdOutcome outcome;
    Form form;
    bool disabled;
    Strings ran;
    Strings events;
    // The request type is back to None once a result has arrived. With videos switched off no
    // result comes, so SkipLevel stays. A request that finds no ad leaves it at None.
    RewardType typeAfter;
  };
  // The NotReady rows are the same with videos on or off: a missing ad ends the request before the
  // start action and the impression, so the switch plays no part.
  const Row rows[] = {
      {AdOutcome::Finished, Form::Five, false, {"start", "success"},
       {impression, "rw_ad_skipped L1 rewarded_type=SkipLevel", "SkipLevel_success L1" + sent}, RewardType::None},
      {AdOutcome::Finished, Form::Three, false, {"start", "success"},
       {impression, "rw_ad_skipped L1 rewarded_type=SkipLevel", "SkipLevel_success L1" + sent}, RewardType::None},
      {AdOutcome::Skipped, Form::Five, false, {"start", "skipped"},
       {impression, "rw_ad_finished_SkipLevel L1", "SkipLevel_skipped L1" + sent}, RewardType::None},
      {AdOutcome::Skipped, Form::Three, false, {"start", "failed"},
       {impression, "rw_ad_finished_SkipLevel L1", "SkipLevel_skipped L1" + sent}, RewardType::None},
      {AdOutcome::Failed, Form::Five, false, {"start", "failed"},
       {impression, "inter_ad_finished L1 rewarded_type=SkipLevel", "SkipLevel_failed L1" + sent}, RewardType::None},
      {AdOutcome::Failed, Form::Three, false, {"start", "failed"},
       {impression, "inter_ad_finished L1 rewarded_type=SkipLevel", "SkipLevel_failed L1" + sent}, RewardType::None},
      {AdOutcome::NotReady, Form::Five, false, {"notReady"}, {}, RewardType::None},
      {AdOutcome::NotReady, Form::Three, false, {"failed"}, {}, RewardType::None},
      // The second report sends its events under None and pays nothing.
      {AdOutcome::ReportedTwice, Form::Five, false, {"start", "success"},
       {impression, "rw_ad_skipped L1 rewarded_type=SkipLevel", "SkipLevel_success L1" + sent,
        "rw_ad_finished_None L1", "None_skipped L1" + sent}, RewardType::None},
      {AdOutcome::ReportedTwice, Form::Three, false, {"start", "success"},
       {impression, "rw_ad_skipped L1 rewarded_type=SkipLevel", "SkipLevel_success L1" + sent,
        "rw_ad_finished_None L1", "None_skipped L1" + sent}, RewardType::None},
      // Rewarded videos switched off: after the two events the request ends as not ready.
      {AdOutcome::Finished, Form::Five, true, {"start", "notReady"}, {impression, "rw_ad_is_not_enable L1" + sent},
       RewardType::SkipLevel},
      {AdOutcome::Finished, Form::Three, true, {"start", "failed"}, {impression, "rw_ad_is_not_enable L1" + sent},
       RewardType::SkipLevel},
      {AdOutcome::Skipped, Form::Five, true, {"start", "notReady"}, {impression, "rw_ad_is_not_enable L1" + sent},
       RewardType::SkipLevel},
      {AdOutcome::Skipped, Form::Three, true, {"start", "failed"}, {impression, "rw_ad_is_not_enable L1" + sent},
       RewardType::SkipLevel},
      {AdOutcome::Failed, Form::Five, true, {"start", "notReady"}, {impression, "rw_ad_is_not_enable L1" + sent},
       RewardType::SkipLevel},
      {AdOutcome::Failed, Form::Three, true, {"start", "failed"}, {impression, "rw_ad_is_not_enable L1" + sent},
       RewardType::SkipLevel},
      {AdOutcome::NotReady, Form::Five, true, {"notReady"}, {}, RewardType::None},
      {AdOutcome::NotReady, Form::Three, true, {"failed"}, {}, RewardType::None},
      {AdOutcome::ReportedTwice, Form::Five, true, {"start", "notReady"},
       {impression, "rw_ad_is_not_enable L1" + sent}, RewardType::SkipLevel},
      {AdOutcome::ReportedTwice, Form::Three, true, {"start", "failed"},
       {impression, "rw_ad_is_not_enable L1" + sent}, RewardType::SkipLevel},
  };
  // Plays one request in a world of its own and returns what can be seen afterwards: the actions
  // run, the events, the stored request type and whether the not-ready toast was logged.
  auto run = [&](AdOutcome outcome, Form form, bool free, bool disabled) {
    auto world = std::make_unique<engine::test::HeadlessWorld>();
    AdHarness ads(*world);
    // Has to come before the request, because the game keeps the SDK's first answer for the rest
    // of the run.
    ads.SetAdsEnabled(!disabled);
    ads.SetFreeRewarded(free);
    ads.NextRewarded(outcome);
    Request request;
    request.Send(ads.Ads(), form, RewardType::SkipLevel, CallerBag());
    // More frames than the default two, to leave room for a second report and for anything that
    // would wrongly run late.
    ads.Pump(5);
    const bool toast = world->log().Has(engine::LogLevel::Info, "AD IS NOT READY!");
    // The tuple holds copies, since the request and the world are gone when the lambda returns.
    return std::tuple(request.ran, AdHarness::Events(), AdManager::CurrentRequestRewardedType, toast);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "outcome " << static_cast<int>(row.outcome) << ", form "
                                    << static_cast<int>(row.form) << ", disabled " << row.disabled);
    auto [ran, events, typeAfter, toast] = run(row.outcome, row.form, false, row.disabled);
    EXPECT_EQ(ran, row.ran);
    EXPECT_EQ(events, row.events);
    EXPECT_EQ(typeAfter, row.typeAfter);
    // The toast goes with both ways of ending as not ready, also in the three-action form, where
    // the screen itself only sees failed.
    EXPECT_EQ(toast, row.outcome == AdOutcome::NotReady || row.disabled);
  }
  // Free rewarded: whatever the SDK would do, start and success at once and the caller's bag as given.
  for (AdOutcome outcome : {AdOutcome::Finished, AdOutcome::Skipped, AdOutcome::Failed, AdOutcome::NotReady,
                            AdOutcome::ReportedTwice})
    for (Form form : {Form::Five, Form::Three})
      for (bool disabled : {false, true}) {
        SCOPED_TRACE(testing::Message() << "free: outcome " << static_cast<int>(outcome) << ", form "
                                        << static_cast<int>(form) << ", disabled " << disabled);
        auto [ran, events, typeAfter, toast] = run(outcome, form, true, disabled);
        EXPECT_EQ(ran, (Strings{"start", "success"}));
        // No ad is shown, so there is no impression and nothing has added rewardedType to the bag:
        // the one event carries just the caller's two entries.
        EXPECT_EQ(events, Strings{"SkipLevel_success L1" + bag});
        EXPECT_EQ(typeAfter, RewardType::None);
        EXPECT_FALSE(toast);
      }
}

TEST_F(RewardedAdsTest, ARequestWithoutABagSendsAFreshOneOnlyWithTheImpression) {
  AdHarness ads(hw);
  ads.NextRewarded(AdOutcome::Finished);
  Request request;
  request.Send(ads.Ads(), Form::Five, RewardType::LevelEndMiniGame, std::nullopt);
  ads.Pump();
  EXPECT_EQ(request.ran, (Strings{"start", "success"}));
  // The type and custom text appear in the impression alone. The success event has no entries,
  // because the bag made for the impression is not kept for the result.
  EXPECT_EQ(AdHarness::Events(),
            (Strings{"rw_ad_impression L1 rewardedType=LevelEndMiniGame custom=LevelEndMiniGame",
                     "rw_ad_skipped L1 rewarded_type=LevelEndMiniGame", "LevelEndMiniGame_success L1"}));
}

// A second request before the first's result takes over the stored actions (kept as specified); each show's
// result still pays at most once.
TEST_F(RewardedAdsTest, ASecondRequestTakesOverTheFirstsActions) {
  AdHarness ads(hw);
  // Nothing scripts an ad here, so the test relies on the one reported while the harness was set
  // up.
  ASSERT_TRUE(AdManager::IsRewardedReady());
  // Set as the default rather than queued, so that it holds for both shows below.
  PublisherSdk::SetDefaultRewarded(engine::RewardedOutcome::NoCallback);
  Request first, second;
  first.Send(ads.Ads(), Form::Five, RewardType::UnlockedItem, std::nullopt);
  second.Send(ads.Ads(), Form::Five, RewardType::PetOffer, std::nullopt);
  ads.Pump();
  ASSERT_TRUE(PublisherSdk::CompleteLast());
  ASSERT_TRUE(PublisherSdk::CompleteLast());
  ads.Pump();
  // The first screen gets its start action and nothing more; the one success goes to the second,
  // although both shows complete.
  EXPECT_EQ(first.ran, Strings{"start"});
  EXPECT_EQ(second.ran, (Strings{"start", "success"}));
  Strings events = AdHarness::Events();
  // Two impressions, then two events per result. The first result handled takes the stored type
  // PetOffer and clears it, so the second one is sent under None and pays nobody.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[3], "PetOffer_success L1");
  EXPECT_EQ(events[5], "None_success L1");
}

// The window's ad panel reports a close before the end as a cancel, which is a skip.
TEST_F(RewardedAdsTest, ClosingTheAdEarlyIsASkip) {
  AdHarness ads(hw);
  ASSERT_TRUE(AdManager::IsRewardedReady());
  PublisherSdk::SetDefaultRewarded(engine::RewardedOutcome::NoCallback);
  Request request;
  request.Send(ads.Ads(), Form::Five, RewardType::CollectableOffer, std::nullopt);
  ads.Pump();
  // While the ad is still open no result action may have run.
  EXPECT_EQ(request.ran, Strings{"start"});
  ASSERT_TRUE(PublisherSdk::CancelLast());
  ads.Pump();
  EXPECT_EQ(request.ran, (Strings{"start", "skipped"}));
}

TEST_F(RewardedAdsTest, ResultsReachTheScreenOnTheMainThread) {
  AdHarness ads(hw);
  ads.NextRewarded(AdOutcome::Finished);
  PublisherSdk::SetCallbacksFromWorker(true);
  // A default id equals that of no running thread, so the check below also fails if the success
  // action never runs.
  std::thread::id ranOn;
  // The three-action form with start and failed left null; only success is of interest.
  ads.Ads().DisplayRewarded(RewardType::SecondChance, nullptr, nullptr, [&] { ranOn = std::this_thread::get_id(); });
  ads.Pump();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(RewardedAdsTest, AResultWithoutAHeldAdOrWhileTheFacadeIsDisabledRunsNothing) {
  AdHarness ads(hw);
  // With no ad held, a cancel must return before it sends an event or clears the request type.
  AdManager::RewardedAd.reset();
  AdManager::CurrentRequestRewardedType = RewardType::SkipLevel;
  AdManager::OnCancel();
  EXPECT_TRUE(AdHarness::Events().empty());
  EXPECT_EQ(AdManager::CurrentRequestRewardedType, RewardType::SkipLevel);

  // The ad was dropped above, so this also has a new one reported and pumps until it arrives.
  ads.NextRewarded(AdOutcome::Finished);
  Request request;
  request.Send(ads.Ads(), Form::Five, RewardType::ChallengeEntry, std::nullopt);
  // Switched off after the start action but before the frames that deliver the result. AdManager
  // still sends its own event, while AdUtility runs no action and sends no ChallengeEntry_success,
  // which would otherwise be the last event.
  ads.Ads().SetEnabled(false);
  ads.Pump();
  EXPECT_EQ(request.ran, Strings{"start"});
  EXPECT_EQ(AdHarness::Events().back(), "rw_ad_skipped L1 rewarded_type=ChallengeEntry");
}

TEST_F(RewardedAdsTest, TheConsoleSwitchTogglesFreeRewarded) {
  AdHarness ads(hw);
  auto* console = engine::GameObject::Create("Console")->AddComponent<RegisterConsoleActions>();
  console->Init();
  // Without an ad the request could only end as failed, so a success below must come from the free
  // setting.
  ads.NextRewarded(AdOutcome::NotReady);
  ASSERT_TRUE(engine::DebugConsole::Invoke("Free Rewarded"));
  EXPECT_EQ(VurnPrefAdapter::GetInt(AdUtility::kFreeRewardedPref), 1);
  Request request;
  request.Send(ads.Ads(), Form::Three, RewardType::ShopGemClaim, std::nullopt);
  // Checked without pumping: free rewarded runs both actions inside the DisplayRewarded call.
  EXPECT_EQ(request.ran, (Strings{"start", "success"}));
  ASSERT_TRUE(engine::DebugConsole::Invoke("Free Rewarded"));
  EXPECT_EQ(VurnPrefAdapter::GetInt(AdUtility::kFreeRewardedPref), 0);
}

TEST_F(RewardedAdsTest, TheSdkIsAskedOnceForBothAnswersRewardedFirst) {
  // No harness is used, so the call list at the end holds just the two questions.
  PublisherSdk::SetAdsEnabled(false, true);
  // The interstitial answer is requested first, yet the SDK is asked about rewarded videos before
  // it: the first question of either kind fetches and keeps both answers.
  EXPECT_TRUE(GameConstants::IS_INTER_ENABLE());
  EXPECT_FALSE(GameConstants::IS_AD_ENABLE());
  PublisherSdk::SetAdsEnabled(true, false);  // too late for this run
  // Still the answers from before the second SetAdsEnabled: rewarded off, interstitials on.
  EXPECT_FALSE(Advertising::AreRewardedVideoAdsEnabled());
  EXPECT_TRUE(Advertising::AreInterstitialAdsEnabled());
  EXPECT_EQ(PublisherSdk::Calls(), (Strings{"areRewardedVideoAdsEnabled", "areInterstitialAdsEnabled"}));
}

TEST_F(RewardedAdsTest, SetUpRegistersBothReadyListenersAndKeepsTheLatestAds) {
  // Set before the harness exists, so that set-up leaves the rewarded ad unreported while the
  // interstitial arrives by itself.
  PublisherSdk::SetReadyPolicy(AdKind::Rewarded, engine::AdReadyPolicy::Manual);
  AdHarness ads(hw);
  EXPECT_EQ(PublisherSdk::Calls(), (Strings{"setInterstitialAdStatusListener", "setRewardedVideoAdStatusListener"}));
  ASSERT_TRUE(AdManager::InterAd);
  EXPECT_EQ(AdManager::InterAd->MediationAdapterClassName(), "stand-in");
  EXPECT_FALSE(AdManager::IsRewardedReady());
  // Two reports before any frame runs; the ad held afterwards must wrap the later one, which is
  // what LastRewarded returns.
  PublisherSdk::ReportReady(AdKind::Rewarded);
  PublisherSdk::ReportReady(AdKind::Rewarded);
  ads.Pump();
  // AdManager keeps the ad by a more general type; the cast gives null if something else is held,
  // and the assertion stops there.
  auto* held = dynamic_cast<Advertising::RewardedVideo*>(AdManager::RewardedAd.get());
  ASSERT_TRUE(held);
  EXPECT_EQ(held->JavaAd(), PublisherSdk::LastRewarded());

  Features::PrivacyPolicy::ShowPrivacyPolicyDialog();
  EXPECT_EQ(PublisherSdk::PrivacyPolicyDialogs(), 1);
}

// An ad that is not held sends no event at all, while one held with interstitials switched off
// sends only inter_ad_is_not_enable.
TEST(RewardedAds, InterstitialsReportTheirSteps) {
  struct Row {
    engine::InterstitialOutcome outcome;
    bool enabled;
    bool held;
    Strings events;
  };
  const Row rows[] = {
      {engine::InterstitialOutcome::ShownThenClosed, true, true, {"inter_ad_show L1", "inter_ad_closed L1"}},
      {engine::InterstitialOutcome::Error, true, true, {"inter_ad_show L1"}},  // an error is reported as a show
      {engine::InterstitialOutcome::Clicked, true, true, {"inter_ad_show L1", "inter_ad_closed L1"}},
      {engine::InterstitialOutcome::ShownThenClosed, true, false, {}},
      {engine::InterstitialOutcome::ShownThenClosed, false, true, {"inter_ad_is_not_enable L1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "outcome " << static_cast<int>(row.outcome) << ", enabled " << row.enabled
                                    << ", held " << row.held);
    engine::test::HeadlessWorld world;
    // Has to precede the harness, whose set-up frames would otherwise deliver an interstitial.
    if (!row.held) PublisherSdk::SetReadyPolicy(AdKind::Interstitial, engine::AdReadyPolicy::Never);
    AdHarness ads(world);
    ads.SetAdsEnabled(true, row.enabled);
    // Opens the level and time gates, so that only the held ad, the switch and the outcome decide
    // the events.
    ads.OpenInterstitialGates();
    // The code and text matter to the Error row alone. In the last two rows the queued outcome is
    // not played, as no ad is shown.
    PublisherSdk::QueueInterstitial(row.outcome, 2, "busy");
    AdUtility::DisplayInterstitial();
    ads.Pump();
    EXPECT_EQ(AdHarness::Events(), row.events);
  }
}

}  // namespace
}  // namespace pruxa::test
