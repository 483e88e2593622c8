#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PublisherAccount.h"
#include "engine/platform/PublisherSdk.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine::test {
namespace {

// Records what the game would see, with the thread each callback ran on.
class AdsTest : public PlatformTest {
 protected:
  RewardedAdListener Rewarded() {
    return {[this] { Note("started"); },
            [this](const std::vector<AdReward>& r) { Note("complete:" + std::to_string(r.size())); },
            [this] { Note("cancel"); },
            [this](int code, const std::string& msg) { Note("error:" + std::to_string(code) + ":" + msg); }};
  }
  InterstitialAdListener Interstitial() {
    // The error callback comes first here but last in the rewarded listener; the order of the
    // braces must match the fields.
    return {[this](int code, const std::string& msg) { Note("error:" + std::to_string(code) + ":" + msg); },
            [this] { Note("shown"); }, [this] { Note("clicked"); }, [this] { Note("closed"); }};
  }
  void ListenRewarded() {
    PublisherSdk::SetRewardedVideoAdStatusListener([this](std::shared_ptr<RewardedVideoAd> ad) {
      // Keeps only the newest ad. After a reload the fresh one replaces it, and a test that still
      // needs the old one must hold its own pointer.
      rewarded = std::move(ad);
      Note("ready");
    });
  }
  void Note(std::string what) {
    events.push_back(std::move(what));
    // Take does not clear this list, so it keeps a thread for each event of the whole test.
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::shared_ptr<RewardedVideoAd> rewarded;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
};

using Events = std::vector<std::string>;

TEST_F(AdsTest, ImmediateReadyThenScriptedShows) {
  ListenRewarded();
  EXPECT_TRUE(events.empty());  // reported at the next drain, not inside the registration
  hw->Step();
  ASSERT_EQ(Take(), Events{"ready"});
  ASSERT_TRUE(rewarded);
  EXPECT_EQ(rewarded->MediationAdapterClassName(), "stand-in");
  // Holding the first ad keeps it alive, so the later comparison with the fresh one cannot meet a
  // reused address.
  auto first = rewarded;

  first->SetListener(Rewarded());
  first->SetRewards({{"gem", 5}});
  // No outcome is queued, so the default applies: started, then complete.
  first->Show();
  EXPECT_TRUE(events.empty());
  hw->Step();
  // The show's callbacks, then the fresh ad (reload after show).
  EXPECT_EQ(Take(), (Events{"started", "complete:1", "ready"}));
  EXPECT_NE(rewarded, first);

  // This outcome reports no start. The fresh ad was given no rewards, hence "complete:0" where the
  // first show had "complete:1".
  PublisherSdk::QueueRewarded(RewardedOutcome::CompleteThenCancel);
  rewarded->SetListener(Rewarded());
  rewarded->Show();
  hw->Step();
  EXPECT_EQ(Take(), (Events{"complete:0", "cancel", "ready"}));
  // One registration served all three ready reports.
  EXPECT_EQ(PublisherSdk::StatusListenerRegistrations(AdKind::Rewarded), 1);
}

TEST_F(AdsTest, RewardedOutcomesAndManualResults) {
  struct Case {
    RewardedOutcome outcome;
    Events expected;
  };
  const Case cases[] = {
      {RewardedOutcome::StartedThenComplete, {"started", "complete:0"}},
      {RewardedOutcome::Cancel, {"cancel"}},
      {RewardedOutcome::Error, {"error:7:no fill"}},
      {RewardedOutcome::NoCallback, {}},
      {RewardedOutcome::CompleteThenCancel, {"complete:0", "cancel"}},
  };
  // With reloading off, the same ad can be shown again and again, and no "ready" gets mixed into
  // the expected events.
  PublisherSdk::SetReloadAfterShow(false);
  ListenRewarded();
  hw->Step();
  // Discards the initial "ready" so that the first case starts with an empty list.
  Take();
  rewarded->SetListener(Rewarded());
  for (const auto& c : cases) {
    // The code and message are queued for each case, but only the Error outcome passes them on.
    PublisherSdk::QueueRewarded(c.outcome, 7, "no fill");
    rewarded->Show();
    hw->Step();
    EXPECT_EQ(Take(), c.expected) << static_cast<int>(c.outcome);
  }
  // The last show reported nothing; a test finishes it by hand.
  PublisherSdk::QueueRewarded(RewardedOutcome::NoCallback);
  rewarded->Show();
  // Finishing by hand also reports the start, so this one call adds both "started" and
  // "complete:0". The same show can then be cancelled and failed as well.
  EXPECT_TRUE(PublisherSdk::CompleteLast());
  EXPECT_TRUE(PublisherSdk::CancelLast());
  EXPECT_TRUE(PublisherSdk::FailLast(-1, "closed"));
  hw->Step();
  EXPECT_EQ(Take(), (Events{"started", "complete:0", "cancel", "error:-1:closed"}));
  // Five shows from the table and one finished by hand.
  EXPECT_EQ(rewarded->Shows(), 6);
}

TEST_F(AdsTest, ListenerIsTakenAtShowTime) {
  PublisherSdk::SetReloadAfterShow(false);
  ListenRewarded();
  hw->Step();
  Take();
  rewarded->Show();  // no listener yet: nothing is reported, even later
  rewarded->SetListener(Rewarded());
  hw->Step();
  EXPECT_TRUE(events.empty());
  // The last show had no listener when it started, so there is nobody to complete it for, although
  // the ad has a listener by now.
  EXPECT_FALSE(PublisherSdk::CompleteLast());

  rewarded->Show();
  // Only onComplete is set. If the show used this listener, "other" would appear in place of the
  // expected pair.
  RewardedAdListener other;
  other.onComplete = [this](const std::vector<AdReward>&) { Note("other"); };
  rewarded->SetListener(other);  // replaced after the show: the show keeps the old one
  hw->Step();
  EXPECT_EQ(Take(), (Events{"started", "complete:0"}));
}

TEST_F(AdsTest, ReadyPolicies) {
  PublisherSdk::SetReadyPolicy(AdKind::Rewarded, AdReadyPolicy::AfterSeconds, 1.0);
  ListenRewarded();
  // 0.9 seconds is short of the 1 second policy; the next 0.2 brings the total to 1.1 and past it.
  hw->StepSeconds(0.9f);
  EXPECT_TRUE(events.empty());
  hw->StepSeconds(0.2f);
  EXPECT_EQ(Take(), Events{"ready"});

  PublisherSdk::SetReadyPolicy(AdKind::Rewarded, AdReadyPolicy::Manual);
  ListenRewarded();  // last listener wins and is counted
  hw->Step(10);
  EXPECT_TRUE(events.empty());
  // The report is only queued here and arrives with the next step. The result says whether a
  // listener exists, as the interstitial check below shows with false.
  EXPECT_TRUE(PublisherSdk::ReportReady(AdKind::Rewarded));
  hw->Step();
  EXPECT_EQ(Take(), Events{"ready"});
  EXPECT_EQ(PublisherSdk::StatusListenerRegistrations(AdKind::Rewarded), 2);

  PublisherSdk::SetReadyPolicy(AdKind::Interstitial, AdReadyPolicy::Never);
  int interstitialReady = 0;
  EXPECT_FALSE(PublisherSdk::ReportReady(AdKind::Interstitial));  // nobody listens yet
  PublisherSdk::SetInterstitialAdStatusListener([&](std::shared_ptr<InterstitialAd>) { ++interstitialReady; });
  // A listener is registered now, but under the Never policy even 30 steps bring no ad.
  hw->Step(30);
  EXPECT_EQ(interstitialReady, 0);
}

TEST_F(AdsTest, InterstitialOutcomes) {
  struct Case {
    InterstitialOutcome outcome;
    Events expected;
  };
  const Case cases[] = {
      {InterstitialOutcome::ShownThenClosed, {"shown", "closed"}},
      {InterstitialOutcome::Error, {"error:3:busy"}},
      {InterstitialOutcome::Clicked, {"shown", "clicked", "closed"}},
      {InterstitialOutcome::NoCallback, {}},
  };
  PublisherSdk::SetReloadAfterShow(false);
  std::shared_ptr<InterstitialAd> ad;
  PublisherSdk::SetInterstitialAdStatusListener([&](std::shared_ptr<InterstitialAd> a) { ad = std::move(a); });
  // The ad itself arrives through the dispatcher, so ad stays null until this step.
  hw->Step();
  ASSERT_TRUE(ad);
  ad->SetListener(Interstitial());
  for (const auto& c : cases) {
    // As with rewarded ads, the code and message show up only in the Error case.
    PublisherSdk::QueueInterstitial(c.outcome, 3, "busy");
    ad->Show();
    hw->Step();
    EXPECT_EQ(Take(), c.expected) << static_cast<int>(c.outcome);
  }
}

TEST_F(AdsTest, AnswersFailuresAndRecords) {
  // The first argument is for rewarded ads and the second for interstitials.
  PublisherSdk::SetAdsEnabled(true, false);
  EXPECT_FALSE(PublisherSdk::AreInterstitialAdsEnabled());
  EXPECT_TRUE(PublisherSdk::AreRewardedVideoAdsEnabled());
  PublisherSdk::ShowPrivacyPolicyDialog();
  EXPECT_EQ(PublisherSdk::PrivacyPolicyDialogs(), 1);
  // The record holds calls the game would make. Setup such as SetAdsEnabled and counters such as
  // PrivacyPolicyDialogs do not appear in it.
  EXPECT_EQ(PublisherSdk::Calls(),
            (Events{"areInterstitialAdsEnabled", "areRewardedVideoAdsEnabled", "showPrivacyPolicyDialog"}));

  PublisherSdk::Fail("showPrivacyPolicyDialog", "no activity");
  EXPECT_THROW(PublisherSdk::ShowPrivacyPolicyDialog(), BridgeError);
  // The failed call threw before a dialog was counted, so the number stays at 1.
  EXPECT_EQ(PublisherSdk::PrivacyPolicyDialogs(), 1);

  ListenRewarded();
  // Besides dropping queued reports, the reset empties the call record and turns interstitials
  // back on.
  PublisherSdk::Reset();  // a report queued before the reset never arrives
  hw->Step(3);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(PublisherSdk::Calls().empty());
  EXPECT_TRUE(PublisherSdk::AreInterstitialAdsEnabled());
}

TEST_F(AdsTest, MarshallingThroughTheDispatcher) {
  std::vector<int> order;
  std::thread([&] {
    Dispatcher::Post([&] { order.push_back(1); });
    Dispatcher::Post([&] {
      order.push_back(2);
      // Posted while the queue is being drained, so it waits for the next step. The first step
      // gives 1 and 2, the second adds 3.
      Dispatcher::Post([&] { order.push_back(3); });
    });
  }).join();
  EXPECT_TRUE(order.empty());
  hw->Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  hw->Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  // Callbacks now start on a worker thread, yet each still arrives within one step and on the main
  // thread.
  PublisherSdk::SetCallbacksFromWorker(true);
  ListenRewarded();
  hw->Step();
  ASSERT_TRUE(rewarded);
  rewarded->SetListener(Rewarded());
  rewarded->Show();
  hw->Step();
  // Nothing was taken after the first step, so the list starts with its "ready" and ends with the
  // one for the reloaded ad.
  EXPECT_EQ(Take(), (Events{"ready", "started", "complete:0", "ready"}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

using AccountTest = PlatformTest;

TEST_F(AccountTest, LoginExitAndValidationAnswerThroughTheDispatcher) {
  std::vector<std::string> got;
  PublisherAccount::RegisterLoginStateListener([&](PublisherLoginState s) { got.push_back("login:" + std::to_string(static_cast<int>(s))); });
  EXPECT_EQ(PublisherAccount::GetLoginInfo().state, PublisherLoginState::LoggedOut);
  // Scripts what DoLogin will produce; the login state is not read again until the step has run.
  // Only the player id is filled in.
  PublisherAccount::SetLoginOnDoLogin({"p-1", "", "", "", PublisherLoginState::LoggedInAsGuest});
  PublisherAccount::DoLogin();
  PublisherAccount::SetExitResult(PublisherExitResult::NeedToShowDialog);
  PublisherAccount::Exit([&](PublisherExitResult r) { got.push_back("exit:" + std::to_string(static_cast<int>(r))); });
  PublisherAccount::SetTextValidation(TextValidationCode::Invalid);
  PublisherAccount::ValidateText("name", [&](const std::string& t, TextValidationCode c) {
    got.push_back(t + ":" + std::to_string(static_cast<int>(c)));
  });
  EXPECT_TRUE(got.empty());
  hw->Step();
  // One step delivers the three answers in the order they were asked for. The numbers are the enum
  // values: 1 for the guest login, 2 for the dialog request and 1 for the invalid text.
  EXPECT_EQ(got, (std::vector<std::string>{"login:1", "exit:2", "name:1"}));
  auto info = PublisherAccount::GetLoginInfo();
  EXPECT_EQ(info.playerId, "p-1");
  EXPECT_EQ(info.signature, "");  // no proof given: the three strings stay empty
  EXPECT_EQ(PublisherAccount::Calls().front(), "registerLoginStateListener");
}

}  // namespace
}  // namespace engine::test
