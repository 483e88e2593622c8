// The league's screens on the assembled game scene, their routines stepped with the world and the manual clock:
// the countdown text, play with and without tickets, the event end with and without a reward, the reminder's
// slide, the menu button's looks, and a whole visit from the menu through a run to the claim.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/JsonUtility.h"
#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/TicketManager.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/fashionweek/FashionWeekMapManager.h"
#include "game/services/RewardAnimationManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/league/FashionLeagueEventEndUiController.h"
#include "game/ui/league/FashionLeagueInfoCanvas.h"
#include "game/ui/league/FashionLeagueRemainderUi.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "game/ui/league/LeagueReward.h"
#include "game/ui/menu/FashionLeagueButtonHighLightController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/popups/AdPopUpController.h"
#include "game/ui/popups/PlayerInfoUiController.h"
#include "game/services/PlayerInfoManager.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

using Store = FashionLeagueDataStore;
using engine::TimeSpan;

// A day or more gives days, hours and minutes; less than a day gives hours, minutes and seconds.
// So 93784 s, which is 1 day, 2 h, 3 min and 4 s, reads "1:02:03", and "12:11:10" is twelve days,
// not twelve hours. The days are not padded; the other parts have two digits.
TEST(LeagueCountdown, TimeInString) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  const std::vector<Case> cases = {
      {TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4), "1:02:03"},  // days hide the seconds
      {TimeSpan::FromSeconds(5 * 60 + 9), "00:05:09"},
      {TimeSpan::FromSeconds(12 * 3600), "12:00:00"},
      {TimeSpan::FromSeconds(12 * 86400 + 11 * 3600 + 10 * 60), "12:11:10"},
      {TimeSpan::FromSeconds(0), "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FashionLeagueUiController::GetTimeInString(c.span), c.text);
}

// The first amount of a kind is the one kept: with gems of 40 and then 99 the answer is 40, not
// 139. A kind that is absent counts as 0.
TEST(LeagueRewardBundle, AmountsByKindAndRanksWithoutAPlace) {
  using R = ResourceTypes;
  struct Case {
    std::vector<Resource> resources;
    int gems, tickets;
  };
  const std::vector<Case> cases = {{{{R::Gem, 150}, {R::Ticket, 3}}, 150, 3},
                                   {{{R::Ticket, 5}}, 0, 5},
                                   {{}, 0, 0},
                                   {{{R::Ticket, 2}, {R::Gem, 40}, {R::Gem, 99}}, 40, 2}};
  for (const Case& c : cases) {
    Bundle bundle;
    bundle.resources = c.resources;
    const LeagueReward r = LeagueReward::Of(bundle);
    EXPECT_EQ(r.Gems, c.gems);
    EXPECT_EQ(r.Tickets, c.tickets);
  }
  // Empty bundles are enough, since just the presence of a prize is tested. Ranks count from 1, so
  // with three bundles 1 to 3 have a prize, and 4, 0 and negative ranks have none.
  const std::vector<Bundle> list(3);
  EXPECT_TRUE(LeagueReward::ForRank(list, 1).has_value());
  EXPECT_TRUE(LeagueReward::ForRank(list, 3).has_value());
  EXPECT_FALSE(LeagueReward::ForRank(list, 4).has_value()) << "past the list";
  EXPECT_FALSE(LeagueReward::ForRank(list, 0).has_value()) << "an unranked entry";
  EXPECT_FALSE(LeagueReward::ForRank(list, -2).has_value());
}

// The game scene at level 30 with three leagues of 600 s on and 60 s off; the first session is over unless told.
class LeagueScreens : public LeagueTest {
 protected:
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // The remote values and the preferences are written before the world is built, so that the
  // managers find them when they start. The level index counts from 0: the default 29 is the level
  // that the events report as L30.
  void Boot(bool firstSessionDone = true, int levelIndex = 29, Pairs extra = {}) {
    extra.emplace_back(Versioned("fashion_league_data"), Definitions(600, 60));
    StoreRemote(std::move(extra));
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, levelIndex);
    VurnPrefAdapter::SetInt(PlayerInfoUiController::PrefName, 1);
    if (firstSessionDone) VurnPrefAdapter::SetInt(Store::FirstSessionPref, 1);
    BuildGameWorld(hw.world());
    hw.Step();
    ads = std::make_unique<AdHarness>(hw);
  }
  FashionLeagueManager& League() { return *FashionLeagueManager::Instance; }
  FashionLeagueUiController* Screen() { return UiLocator::GetUi<FashionLeagueUiController>(); }
  static int Tickets() { return TicketManager::Instance->GetTicketCount(); }
  // rfind from position 0 can match at the start alone, so this counts the events that begin with
  // the prefix. A longer event name with the same beginning counts too; adding " L30" after the
  // name pins it down.
  static int Count(const std::string& prefix) {
    int n = 0;
    for (const std::string& e : AdHarness::Events()) n += e.rfind(prefix, 0) == 0;
    return n;
  }
  // Gives the first match in order, or an empty text when no such event was sent, which then fails
  // the caller's comparison.
  static std::string Find(const std::string& prefix) {
    for (const std::string& e : AdHarness::Events())
      if (e.rfind(prefix, 0) == 0) return e;
    return "";
  }
  // Looks through the queued requests for those to the transaction path whose body names
  // fl_ticket. With it a test can tell that the fee was reported, apart from the wallet's own
  // count.
  static int FlTicketTransactions() {
    int n = 0;
    for (const QuilmRequest& request : QuilmCore::Instance->Queue())
      n += request.url.find(QuilmCore::kTransactionPath) != std::string::npos &&
           request.data.find("fl_ticket") != std::string::npos;
    return n;
  }
  // The menu's league button, as the player taps it.
  FashionLeagueUiController* OpenFromMenu() {
    hw.StepSeconds(0.3f);  // the menu's fade-in
    // The button's position serves directly as the tap point, so the tap has to find the button
    // through the input path instead of calling its handler.
    const engine::Vector3 at = IntroManager::Instance->GetIntroUiController()->FashionLeagueButton->transform()->Position();
    hw.Tap({at.x, at.y});
    hw.StepSeconds(0.5f);
    EXPECT_FALSE(GameManager::Instance->IsPlaying) << "the tap went to the button, not to the runway";
    return Screen();
  }
  // The event's end with a saved entry of this rank.
  FashionLeagueEventEndUiController* EndWithRank(int rank) {
    // The first Show starts the event and gives the player a place on the board; 601 s later its
    // 600 s are over. The entry saved then carries the wanted rank in place of the computed one,
    // and the second Show opens the end with it.
    League().Show(0, false);
    Advance(601);
    LeaderboardEntry user = League().GetPlayerData(League().GetLeaderBoard());
    user.Rank = rank;
    VurnPrefAdapter::SetString(FashionLeagueManager::UserDataPref, engine::JsonUtility::ToJson(user));
    League().Show(0, true);
    hw.Step();
    return UiLocator::GetUi<FashionLeagueEventEndUiController>();
  }
  std::unique_ptr<AdHarness> ads;
};

TEST_F(LeagueScreens, PlayWithATicketStartsALeagueRun) {
  Boot();
  // Three tickets against a fee of one: the "x1" on the screen is the fee and not the wallet, and
  // 2 must remain after the press.
  TicketManager::Instance->AddTicket(3, 0);
  FashionLeagueUiController* screen = OpenFromMenu();
  ASSERT_TRUE(screen && screen->IsShown());
  EXPECT_FALSE(screen->IsBreakView());
  EXPECT_TRUE(screen->StandardComponents->ActiveSelf());
  EXPECT_FALSE(screen->BreakTimeComponent->gameObject()->ActiveSelf());
  EXPECT_EQ(screen->TicketCount->text(), "x1");
  EXPECT_EQ(screen->LeaderboardScroller->Rows().size(), 4u) << "the mini board";
  ASSERT_TRUE(screen->PlayButton->IsInteractable());

  screen->PlayButton->onClick.Raise();
  // One step after the press is enough: the fee, the events, the endless mode and the closed
  // screen are checked with no further wait.
  hw.Step();
  EXPECT_EQ(Tickets(), 2) << "the entry fee, once";
  EXPECT_EQ(FlTicketTransactions(), 1);
  EXPECT_EQ(Count("fashion_league_play_button_press L30"), 1);
  EXPECT_EQ(Count("fashion_league_play_with_ticket L30"), 1);
  EXPECT_TRUE(GameManager::Instance->IsEndlessMode());
  EXPECT_FALSE(screen->IsShown());
  EXPECT_FALSE(screen->IsUiActive());
  EXPECT_FALSE(League().IsFirstLeagueOfferAvailable()) << "a run was started in this session";
}

TEST_F(LeagueScreens, PlayWithoutTicketsAsksForThemAndTakesNone) {
  Boot();
  FashionLeagueUiController* screen = OpenFromMenu();
  ASSERT_TRUE(screen);
  ASSERT_EQ(Tickets(), 0);
  screen->PlayButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  auto* popup = UiLocator::GetUi<AdPopUpController>();
  ASSERT_TRUE(popup && popup->IsShown()) << "the not-enough-tickets pop-up";
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(FlTicketTransactions(), 0);
  EXPECT_FALSE(GameManager::Instance->IsEndlessMode());
  // The play button is locked while the pop-up is up, so a second press cannot ask again; closing
  // the pop-up unlocks it.
  EXPECT_FALSE(screen->PlayButton->IsInteractable());
  EXPECT_TRUE(screen->IsShown());
  popup->CloseButton->onClick.Raise();
  hw.Step();
  EXPECT_TRUE(screen->PlayButton->IsInteractable()) << "closed: play again";

  // A free start by ad: a skipped video starts nothing; a watched one starts the run.
  int failed = 0, succeeded = 0;
  ads->NextRewarded(AdOutcome::Skipped);
  screen->StartForFree([&] { ++succeeded; }, [&] { ++failed; });
  ads->Pump(4);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(GameManager::Instance->IsEndlessMode());
  ads->NextRewarded(AdOutcome::Finished);
  screen->StartForFree([&] { ++succeeded; }, [&] { ++failed; });
  ads->Pump(4);
  // A count of 1 after both attempts also shows that the skipped video did not run the success
  // callback.
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(GameManager::Instance->IsEndlessMode());
  EXPECT_EQ(Tickets(), 0);
  // Acceptance is reported for both attempts, the skipped one included, while the play event is
  // sent for the watched video alone. That is why the two counts differ.
  EXPECT_EQ(Count("fashion_league_ticket_ad_accepted L30"), 2);
  EXPECT_EQ(Count("fashion_league_play_with_ad L30"), 1);
}

TEST_F(LeagueScreens, InfoMapAndBack) {
  Boot();
  FashionLeagueUiController* screen = OpenFromMenu();
  ASSERT_TRUE(screen && screen->IsShown());
  screen->InfoButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  auto* info = UiLocator::GetUi<FashionLeagueInfoCanvas>();
  ASSERT_TRUE(info && info->IsShown());
  // Once the first session is over the canvas is for reading only, so its button carries the
  // closing label; the play labels belong to the first visit.
  EXPECT_TRUE(info->GotItText->ActiveSelf());
  EXPECT_FALSE(info->PlayText->ActiveSelf());
  EXPECT_FALSE(info->PlayWithAdText->ActiveSelf());
  info->ActionButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(info->IsShown());
  EXPECT_TRUE(screen->IsShown()) << "got it leaves the league screen as it was";
  EXPECT_EQ(Count("fashion_league_info_button_press L30"), 1);

  // The map opens over the league's cities in place of the league screen; closed, the league screen is back.
  screen->MapButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_EQ(Count("fashion_league_map_button_press L30"), 1);
  auto* map = UiLocator::GetUi<FashionWeekMapManager>();
  ASSERT_TRUE(map && map->IsMapOpen());
  EXPECT_FALSE(screen->IsShown());
  map->HideMap();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(map->IsMapOpen());
  EXPECT_TRUE(screen->IsShown());
  EXPECT_TRUE(screen->IsUiActive()) << "its countdown may open the end again";

  // The log has been counting level builds since the boot, so the number before the press is taken
  // off: leaving the league must build exactly one.
  const int builds = hw.log().Count(engine::LogLevel::Info, "Level Initialized");
  screen->BackButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(screen->IsShown());
  EXPECT_FALSE(screen->IsTimerRunning());
  EXPECT_EQ(hw.log().Count(engine::LogLevel::Info, "Level Initialized") - builds, 1);
  EXPECT_TRUE(IntroManager::Instance->IsShown());
}

TEST_F(LeagueScreens, TheCountdownsStepByTheSecondAndOpenTheEndAndTheNextEvent) {
  Boot();
  FashionLeagueUiController* screen = OpenFromMenu();
  ASSERT_TRUE(screen);
  const std::string first = screen->EndsInTime->text();
  // A little time has passed since the event began, so its 600 s already read as nine minutes and
  // some seconds.
  EXPECT_EQ(first.substr(0, 5), "00:09") << first;
  hw.StepSeconds(1.0f);
  EXPECT_NE(screen->EndsInTime->text(), first) << "a second later";

  // The world and its clock run to the end: the event end opens over the league screen.
  hw.SetFrameTime(0.25f);
  hw.StepSeconds(605);
  auto* end = UiLocator::GetUi<FashionLeagueEventEndUiController>();
  ASSERT_TRUE(end && end->IsShown());
  hw.ExpectLog(engine::LogLevel::Info, "[FL] OnEventCompleted");
  EXPECT_FALSE(screen->IsTimerRunning());

  // Claimed, the league screen shows the break and counts down to the next league.
  end->ActionButton->onClick.Raise();
  // The reward icons fly before the end screen closes, hence the four seconds. They use up part of
  // the break, which runs from the finish date and not from the claim.
  hw.StepSeconds(4);
  EXPECT_TRUE(screen->IsShown());
  ASSERT_TRUE(screen->IsBreakView());
  EXPECT_FALSE(screen->PlayButton->IsInteractable());
  EXPECT_TRUE(screen->BreakTimeComponent->gameObject()->ActiveSelf());
  EXPECT_FALSE(screen->StandardComponents->ActiveSelf());
  EXPECT_EQ(screen->BreakTimeComponent->GemPrize->text(), "100") << "the next league's first prize";
  EXPECT_EQ(screen->BreakTimeComponent->TicketPrize->text(), "2");
  // By now some ten of the break's 60 s are gone, so 62 more pass its end with a margin. Nothing
  // here calls Show, so the screen's own countdown has to start the next event.
  hw.StepSeconds(62);
  hw.ExpectLog(engine::LogLevel::Info, "[FL] OnEventStarted");
  EXPECT_FALSE(screen->IsBreakView()) << "the next event began";
  EXPECT_EQ(League().GetFashionLeagueIndex(), 1);
  EXPECT_TRUE(screen->PlayButton->IsInteractable());
}

TEST_F(LeagueScreens, AnEndWithARewardCountsUpAndPaysAtThePress) {
  Boot();
  const int gems = GemManager::GetGemCount();
  FashionLeagueEventEndUiController* end = EndWithRank(1);
  ASSERT_TRUE(end && end->IsShown());
  EXPECT_EQ(end->EventEndText->text(), "EVENT ENDED!");
  EXPECT_EQ(end->ResultText->text(), "YOUR RANK IS 1");
  EXPECT_EQ(end->ButtonText->text(), "CLAIM");
  const std::string gem = FashionLeagueEventEndUiController::kGemTag, ticket = FashionLeagueEventEndUiController::kTicketTag;
  // The lengths are compared because the exact number depends on the frame: a gem count still in
  // one digit makes the text shorter than the same text with "10".
  EXPECT_LT(end->RewardText->text().size(), (gem + "10 " + ticket + "2").size()) << "counting from 0";
  // The count-up takes about two seconds. After one second the number is on its way, neither 0 nor
  // 100, and after 2.1 s it has its final value.
  hw.StepSeconds(1.0f);
  const std::string mid = end->RewardText->text();
  EXPECT_NE(mid, gem + "0 " + ticket + "2");
  EXPECT_NE(mid, gem + "100 " + ticket + "2");
  EXPECT_EQ(Count("fashion_league_complete_reward"), 0) << "sent when the count ends";
  hw.StepSeconds(1.1f);
  EXPECT_EQ(end->RewardText->text(), gem + "100 " + ticket + "2");
  EXPECT_EQ(Find("fashion_league_complete_reward"),
            "fashion_league_complete_reward L30 Event=paris league #Score=0 #Rank=1 #TicketReward=2 #GemReward=100");

  // No step runs between the press and the checks, so payment, saving and the collected flag have
  // to happen inside the press and not when the animation ends.
  end->ActionButton->onClick.Raise();
  // Paid and saved before anything else: a game stopped now keeps the reward.
  EXPECT_EQ(GemManager::GetGemCount(), gems + 100);
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(VurnPrefAdapter::GetInt(GemManager::GemPrefName, 0), gems + 100);
  EXPECT_EQ(VurnPrefAdapter::GetInt(TicketManager::TicketPrefName, 0), 2);
  EXPECT_TRUE(League().Store()->IsCollected());
  // The claim also empties the saved entry and the saved board, so the next event cannot pick up
  // this one's rank.
  EXPECT_TRUE(VurnPrefAdapter::GetString(FashionLeagueManager::UserDataPref).empty());
  EXPECT_TRUE(VurnPrefAdapter::GetString(FashionLeagueManager::LeagueDataPref).empty());
  EXPECT_EQ(Count("fashion_league_event_end L30"), 1);
  end->ActionButton->onClick.Raise();  // a second press pays nothing
  EXPECT_EQ(GemManager::GetGemCount(), gems + 100);
  // Each flying icon carries this component, so the number of live components is the number of
  // icons in the air.
  auto flying = [] { return engine::FindObjectsOfType<RewardAnimationManager>().size(); };
  EXPECT_EQ(flying(), 10u) << "ten gem icons";
  // The tickets follow the gems after about a second, while the ten gem icons are still flying: 10
  // + 2 = 12.
  hw.StepSeconds(1.05f);
  EXPECT_EQ(flying(), 12u) << "then the two ticket icons";
  EXPECT_TRUE(end->IsShown());
  hw.StepSeconds(2.5f);
  EXPECT_FALSE(end->IsShown());
  EXPECT_EQ(flying(), 0u) << "every icon landed and went";
  EXPECT_EQ(GemManager::GetGemCount(), gems + 100) << "paid once";
  EXPECT_TRUE(Screen()->IsShown()) << "back in the league, on its break";
  EXPECT_TRUE(Screen()->IsBreakView());
}

// The parameter is the rank saved for the player before the event ends.
class LeagueEndWithoutReward : public LeagueScreens, public ::testing::WithParamInterface<int> {};

TEST_P(LeagueEndWithoutReward, GrantsNothing) {
  const int rank = GetParam();
  Boot();
  const int gems = GemManager::GetGemCount();
  FashionLeagueEventEndUiController* end = EndWithRank(rank);
  ASSERT_TRUE(end && end->IsShown()) << rank;
  EXPECT_FALSE(end->Reward().has_value());
  EXPECT_EQ(end->RewardText->text(), "BETTER LUCK NEXT TIME!");
  EXPECT_EQ(end->ButtonText->text(), "NEXT");
  // With nothing to count up, the event is sent as the screen opens: both rewards are 0 and the
  // rank is the saved one, even when that is 0.
  EXPECT_EQ(Find("fashion_league_complete_reward"),
            "fashion_league_complete_reward L30 Event=paris league #Score=0 #Rank=" + std::to_string(rank) +
                " #TicketReward=0 #GemReward=0");
  end->ActionButton->onClick.Raise();
  // There are no icons to wait for, so a single step is enough, where the rewarded end needs
  // seconds.
  hw.Step();
  EXPECT_FALSE(end->IsShown()) << "closed at once";
  EXPECT_EQ(GemManager::GetGemCount(), gems);
  EXPECT_EQ(Tickets(), 0);
  // An event without a prize must be marked collected too, or it would stay over and unclaimed and
  // its break could not begin.
  EXPECT_TRUE(League().Store()->IsCollected());
  EXPECT_TRUE(engine::FindObjectsOfType<RewardAnimationManager>().empty()) << "no icon flies";
}

// Past the one-place reward list, and an unranked entry.
INSTANTIATE_TEST_SUITE_P(Ranks, LeagueEndWithoutReward, ::testing::Values(30, 0));

// A larger rank is a worse place. From 3 to 5 is a drop, so the row slides; from 5 to 5 nothing
// changes and from 7 to 5 the player rises, so the row stands still.
TEST_F(LeagueScreens, TheReminderSlidesTheRowOnlyWhenThePlayerDropped) {
  struct Case {
    int oldRank;
    bool slides;
  };
  Boot();
  League().Show(0, false);
  // Showing the league was needed to start the event and fill the board; its screen is then hidden
  // so that the reminder stands alone.
  Screen()->HideInstant();
  std::vector<LeaderboardEntry> board = League().GetLeaderBoard();
  const LeaderboardEntry user = board[4];  // rank 5
  for (Case c : {Case{3, true}, Case{5, false}, Case{7, false}}) {
    auto* reminder = UiLocator::GetUi<FashionLeagueRemainderUi>();
    ASSERT_NE(reminder, nullptr);
    int completed = 0;
    reminder->Show(user, board, *League().GetActiveFashionLeague(), [&] { ++completed; }, c.oldRank);
    EXPECT_EQ(reminder->NewRank(), 5);
    hw.StepSeconds(0.4f);  // the fade-in
    EXPECT_EQ(reminder->LeaderboardScroller->IsSliding(), c.slides) << "from " << c.oldRank;
    // The prefix means less than ten minutes left. The remaining digits are not checked, since
    // they depend on the time the earlier rounds took.
    EXPECT_EQ(reminder->TimerText->text().rfind("ENDS IN 00:0", 0), 0u) << reminder->TimerText->text();
    reminder->CloseButton->onClick.Raise();
    // The completion and the closing happen inside the press, so both are checked before another
    // step.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(reminder->IsShown());
    hw.StepSeconds(5);
  }
  EXPECT_EQ(Count("fl_popup_close_x"), 3);

  // Accepted, it opens the league screen.
  auto* accept = UiLocator::GetUi<FashionLeagueRemainderUi>();
  // The completion may be null: accepting must then open the league with nothing to call.
  accept->Show(user, board, *League().GetActiveFashionLeague(), nullptr, 5);
  hw.StepSeconds(0.4f);
  accept->ClaimButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(accept->IsShown());
  EXPECT_TRUE(Screen()->IsShown());
  EXPECT_EQ(Count("fl_popup_accept"), 1);
  Screen()->HideInstant();

  // Left open, it closes itself when the event ends, running its completion once.
  auto* reminder = UiLocator::GetUi<FashionLeagueRemainderUi>();
  int completed = 0;
  reminder->Show(League().GetPlayerData(board), board, *League().GetActiveFashionLeague(), [&] { ++completed; }, 1);
  hw.SetFrameTime(0.25f);
  // The rounds above have used up part of the 600 s, so 605 s are sure to pass the end. No button
  // is pressed here; the reminder has to notice the end by itself.
  hw.StepSeconds(605);
  EXPECT_FALSE(reminder->IsShown());
  EXPECT_EQ(completed, 1);
}

using S = FashionLeagueButtonState;
// The level index counts from 0, and openLeague tells whether the league is visited during the
// level before the look is read.
struct LookCase {
  const char* name;
  int levelIndex;
  int tickets;
  bool openLeague;
  S state;
};
class LeagueButtonLook : public LeagueScreens, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LeagueButtonLook, ByLevelTicketsAndVisit) {
  const LookCase& c = GetParam();
  Boot(true, c.levelIndex);
  // The tickets arrive after the boot, when the button already has a look, so both branches below
  // build the level again before the state is read.
  TicketManager::Instance->AddTicket(c.tickets, 0);
  auto* look = IntroManager::Instance->GetIntroUiController()->FashionLeagueButton->GetComponent<FashionLeagueButtonHighLightController>();
  ASSERT_NE(look, nullptr);
  // Leaving the league builds the level as LoadLevel does, so the visit is the one difference from
  // the case with tickets: five tickets then give Active in place of FullActive.
  if (c.openLeague) {
    League().Show(0, false);
    hw.Step();
    Screen()->BackButton->onClick.Raise();  // builds the level again
  } else {
    GameManager::Instance->LoadLevel();
  }
  hw.Step();
  EXPECT_EQ(look->State(), c.state);
  // Shine, text and sprite must agree with the state: the shine runs for FullActive alone, the
  // text fades to 0.6 for Passive alone, and each state has its own sprite.
  EXPECT_EQ(look->ButtonHighlight->IsShineActive(), c.state == S::FullActive);
  EXPECT_FLOAT_EQ(look->FashionLeagueText->color().a, c.state == S::Passive ? 0.6f : 1.0f);
  const auto& expected = c.state == S::FullActive ? look->FashionLeagueFullActiveSprite
                         : c.state == S::Passive  ? look->FashionLeaguePassiveSprite
                                                  : look->FashionLeagueActiveSprite;
  EXPECT_EQ(look->FashionLeagueButtonImage->sprite(), expected.Get());
  // Index 23 is level 24, the built-in unlock level. The offer is already open there while the
  // button is still passive, so the two rules differ at this level and must not be merged.
  if (c.levelIndex == 23) {
    EXPECT_TRUE(League().IsFirstLeagueOfferAvailable(23)) << "the invitation's rule passes";
  }
}

// The name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores and wants no duplicates. The fee is one ticket, so 0 is too few and 5 is enough.
INSTANTIATE_TEST_SUITE_P(
    States, LeagueButtonLook,
    ::testing::Values(LookCase{"index23_unlock24", 23, 5, false, S::Passive}, LookCase{"too_few_tickets", 29, 0, false, S::Active},
                      LookCase{"with_tickets", 29, 5, false, S::FullActive},
                      LookCase{"opened_this_level", 29, 5, true, S::Active}),
    [](const auto& info) { return std::string(info.param.name); });

// The first visit: the introduction over the waiting view; its button pays the first run with a ticket when the
// player has one, the run fails into the league screen, the clock passes the end, and the claim leads back to
// the menu.
TEST_F(LeagueScreens, AWholeVisitFromTheMenuThroughARunToTheClaim) {
  // The first-session flag is left unset, which brings up the introduction; the single ticket
  // added next pays for exactly one run.
  Boot(false);
  TicketManager::Instance->AddTicket(1, 0);
  FashionLeagueUiController* screen = OpenFromMenu();
  ASSERT_TRUE(screen && screen->IsShown());
  EXPECT_TRUE(screen->IsFirstSessionView());
  EXPECT_TRUE(screen->EventIsWaitingForYou->ActiveSelf());
  EXPECT_FALSE(screen->EndsInTimeComponent->ActiveSelf());
  auto* info = UiLocator::GetUi<FashionLeagueInfoCanvas>();
  ASSERT_TRUE(info && info->IsShown());
  EXPECT_TRUE(info->PlayText->ActiveSelf()) << "a ticket in the wallet";
  EXPECT_FALSE(info->PlayWithAdText->ActiveSelf());

  // This one press ends the first session, takes the ticket and starts the run. If the flag stayed
  // set, the introduction would be back when the run ends.
  info->ActionButton->onClick.Raise();
  hw.Step();
  EXPECT_FALSE(League().Store()->IsFirstSession());
  EXPECT_EQ(Tickets(), 0);
  ASSERT_TRUE(GameManager::Instance->IsEndlessMode());
  EXPECT_FALSE(screen->IsShown());

  GameManager::Instance->StartLevel();
  hw.StepSeconds(1);
  GameManager::Instance->FailLevel();
  hw.StepSeconds(2);  // the fail chain's pause
  ASSERT_TRUE(screen->IsShown()) << "the run's end opens the league";
  EXPECT_FALSE(screen->IsFirstSessionView());
  EXPECT_TRUE(screen->StandardComponents->ActiveSelf());
  // Taken after the run, with the league open, so the difference of 1 at the end shows that the
  // event end and the claim build no level of their own.
  const int builds = hw.log().Count(engine::LogLevel::Info, "Level Initialized");

  // Coarse frames for the long wait; the claim's animation below goes back to sixty frames a
  // second.
  hw.SetFrameTime(0.25f);
  hw.StepSeconds(605);
  auto* end = UiLocator::GetUi<FashionLeagueEventEndUiController>();
  ASSERT_TRUE(end && end->IsShown());
  const int gems = GemManager::GetGemCount();
  end->ActionButton->onClick.Raise();
  hw.SetFrameTime(1.0f / 60);
  hw.StepSeconds(4);
  // The rank comes from the board here and is not set by the test, so the expected gain is read
  // from the end screen's own bundle and is 0 when there is none.
  const bool rewarded = end->Reward().has_value();
  EXPECT_EQ(GemManager::GetGemCount(), gems + (rewarded ? LeagueReward::Of(*end->Reward()).Gems : 0));
  ASSERT_TRUE(screen->IsShown());
  EXPECT_TRUE(screen->IsBreakView());

  screen->BackButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(hw.log().Count(engine::LogLevel::Info, "Level Initialized") - builds, 1) << "the next level, once";
  EXPECT_TRUE(IntroManager::Instance->IsShown()) << "back in the menu";
  EXPECT_FALSE(GameManager::Instance->IsEndlessMode());
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// The league's screens in a real window, in English and in Chinese: the event with its board, the break, the
// first session's introduction over the waiting view, the end with a reward and the reminder.
class LeagueScreensShot : public engine::test::XvfbWindowTest {
 protected:
  // The remote configuration is a singleton and outlives the test's world; left filled, it would
  // pass these values on to the next test.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  void Boot() {
    // Keys and values are parallel arrays, matched by position, and the key carries the
    // application's version. Only the league's switch is sent, no definitions, so the test asks
    // the store for the event's and the break's length later on.
    nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
    const std::string v = "_v" + engine::Application::Version();
    doc["data"]["keys"] = {"fashion_league_enabled" + v};
    doc["data"]["values"] = {"true"};
    ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    VurnPrefAdapter::SetInt(PlayerInfoUiController::PrefName, 1);
    BuildGameWorld(hw.world());
    hw.Step();
    PlayerInfoManager::Instance->SetData("Lumi", "US");
  }
  // Pixels near the colour between two heights measured from the top (fractions); the capture's rows run from
  // the bottom.
  static int Near(const engine::test::Capture& shot, float top, float bottom, int r, int g, int b, int tolerance = 18) {
    int n = 0;
    for (int py = static_cast<int>(shot.h * (1 - bottom)); py < static_cast<int>(shot.h * (1 - top)); ++py)
      for (int px = 0; px < shot.w; ++px) {
        // The pixels lie row after row, hence row times width plus column; the row is widened
        // first so that the product is not computed in int.
        const engine::Color32& c = shot.pixels[static_cast<size_t>(py) * shot.w + px];
        n += std::abs(c.r - r) < tolerance && std::abs(c.g - g) < tolerance && std::abs(c.b - b) < tolerance;
      }
    return n;
  }
  // The first letter is enough for two languages: 'E' gives "-en" and everything else "-zh", so a
  // third language would share the Chinese name.
  engine::test::Capture Shot(const std::string& name, const char* language) {
    return engine::test::CaptureView(*window, hw.world(), name + (language[0] == 'E' ? "-en" : "-zh"));
  }
};

TEST_F(LeagueScreensShot, TheViewsInEnglishAndChinese) {
  Boot();
  FashionLeagueManager& league = *FashionLeagueManager::Instance;
  // Each pass ends with a new event running and the screens hidden, so the second language starts
  // from much the same state as the first.
  for (const char* language : {"English", "Chinese"}) {
    engine::Localization::SetCurrentLanguage(language);
    // The first session: the introduction over the waiting view.
    VurnPrefAdapter::SetInt(FashionLeagueDataStore::FirstSessionPref, 0);
    // The flag is cleared on every pass because the first one sets it to 1 further down; Show has
    // to read it again for the introduction to return.
    league.Show(0, false);
    hw.StepSeconds(0.5f);
    auto* info = UiLocator::GetUi<FashionLeagueInfoCanvas>();
    ASSERT_TRUE(info && info->IsShown());
    engine::test::Capture intro = Shot("league-intro", language);
    // An empty capture would make the pixel limits below meaningless, so the test stops here.
    ASSERT_GT(intro.w, 0);
    EXPECT_GT(Near(intro, 0.70f, 0.76f, 56, 191, 107, 40), intro.w / 4) << "the green play button";
    info->HideInstant();

    // The event: photo, name, time left, the mini board with the player's gold row, play.
    VurnPrefAdapter::SetInt(FashionLeagueDataStore::FirstSessionPref, 1);
    league.SetScore(450);
    league.Show(0, false);
    hw.StepSeconds(0.6f);
    auto* screen = UiLocator::GetUi<FashionLeagueUiController>();
    ASSERT_TRUE(screen && screen->IsShown());
    engine::test::Capture event = Shot("league-event", language);
    // The limits are multiples of the capture's width, so they grow with the window: width times 4
    // is the area of four full rows of pixels.
    EXPECT_GT(Near(event, 0.5f, 0.85f, 219, 206, 255, 16), event.w * 4) << "the opponents' lilac rows";
    EXPECT_GT(Near(event, 0.5f, 0.85f, 253, 188, 56, 16), event.w / 2) << "the player's gold row";

    // The end with its reward counted up, then the break after the claim.
    hw.world().MakeCurrent();
    FashionLeagueData* active = league.GetActiveFashionLeague();
    LeaderboardEntry me = league.GetPlayerData(league.GetLeaderBoard());
    // First place is forced on a local copy, so that there is a prize to show, and the end is
    // opened directly while the event still runs, without moving the clock.
    me.Rank = 1;
    auto* end = UiLocator::GetUi<FashionLeagueEventEndUiController>();
    ASSERT_NE(end, nullptr);
    end->Show(me, *active, league.GetLeaderBoard(), nullptr);
    // Slightly longer than the two-second count-up, so the picture holds the final amounts.
    hw.StepSeconds(2.2f);
    engine::test::Capture ended = Shot("league-event-end", language);
    EXPECT_GT(Near(ended, 0.1f, 0.2f, 252, 189, 56, 30), ended.w / 4) << "the gold title";
    end->HideInstant();

    auto* reminder = UiLocator::GetUi<FashionLeagueRemainderUi>();
    ASSERT_NE(reminder, nullptr);
    // The league screen goes first, or the lilac rows of its mini board could be counted with
    // those of the reminder.
    screen->HideInstant();
    reminder->Show(me, league.GetLeaderBoard(), *active, nullptr, 1);
    hw.StepSeconds(0.6f);
    engine::test::Capture remind = Shot("league-reminder", language);
    EXPECT_GT(Near(remind, 0.2f, 0.8f, 219, 206, 255, 16), remind.w * 8) << "the whole board";
    reminder->HideInstant();

    // The break: the next league's photo, its start and first prizes.
    league.Store()->CollectLeagueRewards();
    // The claim came before the clock passes the end, so Show finds an event that is over and
    // collected and opens the break instead of the end screen. The value is in seconds, whatever
    // its name says.
    hw.clock().Advance(league.Store()->GetOnDays() + 1);
    league.Show(0, false);
    hw.StepSeconds(0.6f);
    ASSERT_TRUE(screen->IsBreakView());
    engine::test::Capture pause = Shot("league-break", language);
    EXPECT_GT(Near(pause, 0.2f, 0.3f, 255, 255, 255, 8), pause.w) << "the photo's frame";
    screen->HideInstant();
    // Back to an event for the next language.
    hw.clock().Advance(league.Store()->GetOffDays() + 1);
    league.Show(0, false);
    hw.Step();
    screen->HideInstant();
  }
}

}  // namespace
}  // namespace pruxa::test
