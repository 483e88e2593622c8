/*
 * Drives the challenge offer and success screens by button presses on a headless world, then
 * checks gem counts, queued transactions, reported events and what is visible. For the offer,
 * remote values are stored, the screens are registered and built, and the shared record is shown.
 * Time passes only when a test steps the world or pumps the ads, and a video outcome is lined up
 * before the press that asks for it. The offer's accept and reject actions append to one list, so
 * a test can see which ran and how many times.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/UiContent.h"
#include "game/core/GemManager.h"
#include "game/core/QuilmCore.h"
#include "game/ui/offers/ChallengeOfferUiController.h"
#include "game/ui/offers/ChallengeSuccessUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using Strings = std::vector<std::string>;

// A press as the pointer makes it: nothing happens on a hidden or non-interactable button.
void Press(engine::Button* button) {
  // A fatal assertion leaves only this helper, so a null button is recorded as a failure and the
  // calling test runs on.
  ASSERT_NE(button, nullptr);
  // The click event is raised directly, so both conditions must be tested here; without them a
  // second press on a disabled button would still run its handlers.
  if (button->gameObject()->ActiveInHierarchy() && button->IsInteractable()) button->onClick.Raise();
}

// A missing component counts as not active, so EXPECT_FALSE on this also passes for null.
bool Active(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }

// The transactions sent so far, as "type amount total".
Strings Transactions() {
  // Reading does not empty the queue, so the list grows during a test: compare it whole, or take
  // its last entry when earlier payments may be in it.
  Strings out;
  for (const QuilmRequest& request : QuilmCore::Instance->Queue()) {
    if (request.url.find(QuilmCore::kTransactionPath) == std::string::npos) continue;
    auto t = nlohmann::json::parse(request.data);
    // A missing field falls back to "" or 0, but a field of the wrong type makes the JSON library
    // throw.
    out.push_back(t.value("type", "") + " " + std::to_string(t.value("amount", 0)) + " " +
                  std::to_string(t.value("final_amount", 0)));
  }
  return out;
}

// The match is on the whole string, level suffix included, and says only that the event was
// reported at least once.
bool Sent(const std::string& event) {
  for (const std::string& e : AdHarness::Events())
    if (e == event) return true;
  return false;
}

// No game manager is placed, so the events that carry the shown level report level 0.
class ChallengeScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // The numbers keep results apart: 100 gems less the fee of 30 leave 70, and unlock level 9
    // shows as L9 in events that carry the record's level rather than the shown one.
    record.Name = "spring gala";
    record.Photo = "Sprites/Challenges/3";
    record.UnlockLevel = 9;
    record.Cost = 30;
    record.Reward = 80;
    record._Difficulty = Difficulty::Expert;
    GemManager::AddGem(100, 0);
  }
  // The remote values sit in a shared instance, so without this they would carry over into the
  // next test.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }

  // The remote switches, then the screens (the offer reads its switch when shown).
  ChallengeOfferUiController& Offer(bool withAd, bool difficulty = false) {
    StoreVersionedRemote({{RemoteKey::CHALLENGE_ENTRY_WITH_AD, withAd ? "true" : "false"},
                          {RemoteKey::CHALLENGE_DIFFICULTY_SYSTEM_ENABLED, difficulty ? "true" : "false"}});
    RegisterUiContent();
    BuildUiLocator();
    auto* offer = UiLocator::GetUi<ChallengeOfferUiController>();
    EXPECT_NE(offer, nullptr);
    return *offer;
  }
  void ShowOffer(ChallengeOfferUiController& offer) {
    // The gem count is read while the accept action runs, which shows whether the fee was taken
    // before or after it.
    offer.Show(&record, [this] { exits.push_back("accept with " + std::to_string(GemManager::GetGemCount())); },
               [this] { exits.push_back("reject"); });
  }

  // Must stay above the ad harness, which is constructed from it; members are built in the order
  // they are declared.
  engine::test::HeadlessWorld hw;
  AdHarness ads{hw};
  ChallengeProgress record;
  Strings exits;
};

TEST_F(ChallengeScreens, PaidEntryAcceptsThenTakesTheFee) {
  ChallengeOfferUiController& offer = Offer(false);
  ShowOffer(offer);
  EXPECT_TRUE(Sent("challenge_offer_displayed L0"));
  EXPECT_TRUE(Active(offer.PlayButton.Get()));
  EXPECT_FALSE(Active(offer.PlayWithAdButton.Get()));
  EXPECT_FALSE(Active(offer.LaterButton.Get())) << "the later button waits for the fade-in and the delay";
  EXPECT_EQ(offer.NameText->text(), "SPRING GALA");
  EXPECT_FALSE(Active(offer.DifficultyText.Get()));
  EXPECT_EQ(offer.RewardText->text(), "<sprite=\"Gem\" index=0>80");
  EXPECT_EQ(offer.OfferText->text(), "<sprite=\"Gem\" index=0>30");
  EXPECT_EQ(offer.ShownPhoto(), "Sprites/Challenges/3");

  // The later button is still hidden at delay_ + 1.5 seconds and is there at delay_ + 2.1, which
  // is why the other tests step that far before pressing it.
  hw.StepSeconds(offer.delay_ + 1.5f);
  EXPECT_FALSE(Active(offer.LaterButton.Get()));
  hw.StepSeconds(0.6f);
  EXPECT_TRUE(Active(offer.LaterButton.Get()));

  Press(offer.PlayButton.Get());
  // The action still sees 100 gems; the fee goes afterwards, and its transaction carries the
  // negative amount with the balance left, -30 and 70.
  EXPECT_EQ(exits, Strings{"accept with 100"});
  EXPECT_EQ(GemManager::GetGemCount(), 70);
  EXPECT_EQ(Transactions(), Strings{"ig_challenge_offer -30 70"});
  EXPECT_TRUE(Sent("challenge_offer_accept L9"));
  EXPECT_FALSE(offer.IsShown());
}

// Entering by video takes no gems; the accept action waits for a finished video, and other outcomes reopen the buttons.
TEST_F(ChallengeScreens, VideoEntryAcceptsOnlyAfterAFinishedVideo) {
  struct Row {
    AdOutcome outcome;
    bool accepted;
  };
  // ReportedTwice expects the same single accept entry as Finished, so a repeated report must not
  // start the challenge twice.
  const Row rows[] = {{AdOutcome::Finished, true}, {AdOutcome::ReportedTwice, true}, {AdOutcome::Skipped, false},
                      {AdOutcome::Failed, false}, {AdOutcome::NotReady, false}};
  ChallengeOfferUiController& offer = Offer(true, true);
  // One screen serves every row, so after a skipped or failed video Show is called on an offer
  // that is still open.
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.outcome));
    exits.clear();
    ShowOffer(offer);
    hw.StepSeconds(offer.delay_ + 2.1f);
    EXPECT_FALSE(Active(offer.PlayButton.Get()));
    ASSERT_TRUE(Active(offer.PlayWithAdButton.Get()));
    EXPECT_TRUE(Active(offer.DifficultyText.Get()));
    EXPECT_EQ(offer.DifficultyText->text(), "Expert");

    ads.NextRewarded(row.outcome);
    Press(offer.PlayWithAdButton.Get());
    EXPECT_EQ(offer.OfferWithAddText->text(), "PLAY");
    if (row.outcome != AdOutcome::NotReady) {
      EXPECT_TRUE(exits.empty()) << "nothing before the video's outcome";
      EXPECT_FALSE(offer.PlayWithAdButton->Interactable());
      EXPECT_FALSE(offer.LaterButton->Interactable());
      Press(offer.PlayWithAdButton.Get());  // a second press while the video runs asks for nothing
    }
    ads.Pump(5);
    EXPECT_EQ(exits, row.accepted ? Strings{"accept with 100"} : Strings{});
    EXPECT_EQ(GemManager::GetGemCount(), 100);
    EXPECT_EQ(offer.IsShown(), !row.accepted);
    if (!row.accepted) {
      EXPECT_TRUE(offer.PlayWithAdButton->Interactable());
      EXPECT_TRUE(offer.LaterButton->Interactable());
    }
    hw.StepSeconds(1);
  }
  EXPECT_TRUE(Sent("challenge_offer_enter_with_add L9"));
  // Covers all five rows together: neither the two accepted videos nor the three others may queue
  // a transaction.
  EXPECT_TRUE(Transactions().empty());
}

TEST_F(ChallengeScreens, DecliningRunsTheRejectActionAndCloses) {
  ChallengeOfferUiController& offer = Offer(false);
  ShowOffer(offer);
  hw.StepSeconds(offer.delay_ + 2.1f);
  Press(offer.LaterButton.Get());
  EXPECT_EQ(exits, Strings{"reject"});
  EXPECT_TRUE(Sent("challenge_offer_reject L0"));
  EXPECT_FALSE(offer.IsShown());
  EXPECT_FALSE(offer.PlayButton->Interactable());
  EXPECT_EQ(GemManager::GetGemCount(), 100);

  // Shown again, the actions are the new ones and the later button is hidden anew.
  offer.Show(&record, nullptr, nullptr);
  EXPECT_FALSE(Active(offer.LaterButton.Get()));
  hw.StepSeconds(offer.delay_ + 2.1f);
  Press(offer.LaterButton.Get());  // missing actions are skipped; the screen still hides
  // Still one entry: had the first reject action been kept through the second Show, there would be
  // two.
  EXPECT_EQ(exits, Strings{"reject"});
  EXPECT_FALSE(offer.IsShown());
}

TEST_F(ChallengeScreens, TheSuccessButtonPaysTheRewardOnce) {
  RegisterUiContent();
  BuildUiLocator();
  auto* success = UiLocator::GetUi<ChallengeSuccessUiController>();
  ASSERT_NE(success, nullptr);
  for (bool difficulty : {false, true}) {
    SCOPED_TRACE(difficulty);
    // Stored after the screen was built, so the text can follow the switch in both passes only if
    // it is looked up later than that.
    StoreVersionedRemote({{RemoteKey::CHALLENGE_DIFFICULTY_SYSTEM_ENABLED, difficulty ? "true" : "false"}});
    int completed = 0;
    // The second pass starts from the first one's result: 100 becomes 180, then 260.
    const int before = GemManager::GetGemCount();
    success->Show(&record, [&] { ++completed; });
    EXPECT_EQ(success->ChallengeName->text(), "spring gala");
    EXPECT_EQ(success->RewardText->text(), "<sprite=\"Gem\" index=0>80");
    EXPECT_EQ(Active(success->DifficultyText.Get()), difficulty);
    // The text is filled in even while the switch keeps it hidden.
    EXPECT_EQ(success->DifficultyText->text(), "Expert");
    EXPECT_EQ(success->ShownPhoto(), "Sprites/Challenges/3");
    hw.StepSeconds(success->delay_ + 0.1f);
    Press(success->HideButton.Get());
    // The second press must neither pay again nor repeat the completion action.
    Press(success->HideButton.Get());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(GemManager::GetGemCount(), before + 80);
    EXPECT_EQ(Transactions().back(), "ig_challenge_win 80 " + std::to_string(before + 80));
    EXPECT_FALSE(success->IsShown());
    hw.StepSeconds(1);
  }
}

}  // namespace
}  // namespace pruxa::test
