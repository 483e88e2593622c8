// When the league offers its pop-ups: the invitation and the level-end reminder by level, the session-start
// reminder's slots on the manual clock, and the level flow that asks them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/storage/JsonUtility.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/TicketManager.h"
#include "game/modes/league/FashionLeagueDataStore.h"
#include "game/modes/league/FlScheduler.h"
#include "game/ui/base/UiDataSource.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/league/FashionLeagueRemainderUi.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

using Store = FashionLeagueDataStore;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Runs the rules against a lone manager, without the game scene. The event length passed to Start
// works out in seconds, not days: the tests find the event start as the finish time less 4000.
class PopupRules : public LeagueTest {
 protected:
  FashionLeagueManager* Start(Pairs remote, int64_t onDays = 4000) {
    // The definitions join the caller's pairs, since StoreRemote builds one whole document from
    // what it is given. They must be stored before the manager is made.
    remote.emplace_back(Versioned("fashion_league_data"), Definitions(onDays, 60));
    StoreRemote(std::move(remote));
    return MakeLeague();
  }
  static int64_t Now() { return engine::Clock::Current().LocalNow().SecondsSinceEpoch(); }
  // The slot is kept as decimal text in epoch seconds; a slot that was never stored reads as 0.
  static int64_t StoredSlot() { return std::stoll(VurnPrefAdapter::GetString(FlScheduler::NotificationTimePref, "0")); }
};

TEST_F(PopupRules, TheInvitationByLevelAndPeriod) {
  struct Case {
    std::string period;
    std::vector<int> due;  // level indexes 23..30 where the level rules pass
  };
  // Period 1 admits every level index from 23, period 3 leaves 24, 27 and 30, and period 0 leaves
  // only 24. The scan below begins at 22 to show that nothing is due before 23.
  const std::vector<Case> cases = {{"1", {23, 24, 25, 26, 27, 28, 29, 30}}, {"3", {24, 27, 30}}, {"0", {24}}};
  for (const Case& c : cases) {
    FashionLeagueManager* league = Start({{Versioned("fashion_league_offer_period"), c.period}});
    ASSERT_EQ(league->GetFirstUnlockLevel(), 24);
    std::vector<int> due;
    for (int level = 22; level <= 30; ++level)
      if (league->IsFirstLeagueOfferAvailable(level)) due.push_back(level);
    EXPECT_EQ(due, c.due) << "period " << c.period << ", not joined";

    // Joined: it repeats until a run is started in this session, then stops.
    league->SetLeaderBoard(false);
    ASSERT_TRUE(league->GetActiveFashionLeague()->Unlocked);
    // The level asked about is the first due one, 23 for period 1 and 24 for the others, so the
    // level rules pass and only the played state can change the answer.
    EXPECT_EQ(league->IsFirstLeagueOfferAvailable(c.due.front()), true) << "joined, no run yet this session";
    league->PlayedInThisSession();
    EXPECT_FALSE(league->IsFirstLeagueOfferAvailable(c.due.front())) << "joined and played";
    // Joining is kept in the preferences, so both the manager and the preferences go before the
    // next period; otherwise that case would begin already joined.
    engine::DestroyImmediate(*league->gameObject());
    VurnPrefAdapter::DeleteAll();
  }
}

TEST_F(PopupRules, OffOrOnBreakNothingIsOffered) {
  FashionLeagueManager* league = Start({{Versioned("fl_level_end_popup"), "true"}}, 600);
  league->SetLeaderBoard(false);
  league->Store()->CollectLeagueRewards();
  // The event lasts 600 s and the break 60 s, so 601 s lands one second into the break, well
  // before it ends at 660 s. The rewards were collected first, so no unclaimed event stands in the
  // way.
  Advance(601);  // over and collected: the break
  EXPECT_FALSE(league->IsFirstLeagueOfferAvailable(24));
  EXPECT_FALSE(league->IsLevelEndLeagueRemainderAvailable(24));
  EXPECT_TRUE(league->IsOnBreak());
  StoreRemote({}, false);
  EXPECT_FALSE(league->IsFirstLeagueOfferAvailable(24)) << "switched off";
}

TEST_F(PopupRules, TheLevelEndReminderEveryOtherLevelForAJoinedPlayerWithTickets) {
  FashionLeagueManager* league = Start({{Versioned("fl_level_end_popup"), "true"}, {Versioned("fl_popup_period"), "2"}});
  hw.world().BeginBuild();
  auto* tickets = engine::GameObject::Create("Tickets")->AddComponent<TicketManager>();
  hw.world().EndBuild();
  // Asks about each level afresh on every call, so the same scan can be repeated after one
  // condition at a time has changed.
  auto due = [&] {
    std::vector<int> out;
    for (int level = 23; level <= 30; ++level)
      if (league->IsLevelEndLeagueRemainderAvailable(level)) out.push_back(level);
    return out;
  };
  // The fixture's leagues cost one ticket to enter, so a single ticket is enough to pass the
  // ticket rule.
  tickets->AddTicket(1, 0);
  EXPECT_EQ(due(), std::vector<int>{}) << "not joined: the invitation goes first";
  league->SetLeaderBoard(false);
  EXPECT_EQ(due(), std::vector<int>{}) << "joined but no run this session: still the invitation";
  league->PlayedInThisSession();
  EXPECT_EQ(due(), (std::vector<int>{24, 26, 28, 30}));
  tickets->SpendTicket(1);
  EXPECT_EQ(due(), std::vector<int>{}) << "fewer tickets than the entry fee";
  tickets->AddTicket(1, 0);
  // The ticket is back and the period is still 2, so the switch is the only difference from the
  // state that gave 24, 26, 28 and 30.
  StoreRemote({{Versioned("fl_level_end_popup"), "false"}, {Versioned("fl_popup_period"), "2"}});
  EXPECT_EQ(due(), std::vector<int>{}) << "switched off";
  StoreRemote({{Versioned("fl_level_end_popup"), "true"}, {Versioned("fl_popup_period"), "0"}});
  EXPECT_EQ(due(), std::vector<int>{}) << "period 0: never";
}

// Count 3 over an event of 4000 s: slots at 1000, 2000 and 3000 s after the start.
TEST_F(PopupRules, SessionStartSlotsAndTheCooldown) {
  struct Session {
    double at;        // seconds after the event start
    bool shown;
    int64_t nextSlot; // offset from the event start stored afterwards
  };
  struct Case {
    std::string cooldown;
    std::vector<Session> sessions;
  };
  // The interval is 4000 / (3 + 1) = 1000 s. Without a cooldown, a showing at 1500 moves the slot
  // to 2000, and a session at exactly 2000 already counts. With a cooldown of 600, a showing at
  // 1700 rules out slots before 2300, so 2000 is skipped and 3000 stored; one at 3100 rules out
  // those before 3700 and gives 4000, the event's end.
  const std::vector<Case> cases = {
      {"0", {{10, false, 1000}, {1500, true, 2000}, {1800, false, 2000}, {2000, true, 3000}, {3999, true, 4000}}},
      {"600", {{1700, true, 3000}, {2500, false, 3000}, {3100, true, 4000}}},
  };
  for (const Case& c : cases) {
    FashionLeagueManager* league = Start({{Versioned("fl_session_start_popup"), "true"},
                                          {Versioned("fl_session_start_popup_count"), "3"},
                                          {Versioned("fl_session_start_cooldown"), c.cooldown}});
    EXPECT_FALSE(league->IsSessionStartLeagueRemainderAvailable()) << "not joined";
    league->SetLeaderBoard(false);  // joins and starts the event
    const int64_t start = league->GetFinishTime().SecondsSinceEpoch() - 4000;
    // A changed rank would show the reminder by itself, so the stored rank is first made equal to
    // the freshly computed one.
    league->Store()->SetPlayerRank(league->GetNewRankWithoutUpdate());  // no rank change: only slots show it
    // Holds the clock's place as an offset from the event start. Sessions give absolute offsets
    // while Advance takes a difference, so going from 10 to 1500 advances by 1490.
    double clock = static_cast<double>(Now() - start);
    for (const Session& s : c.sessions) {
      Advance(s.at - clock);
      clock = s.at;
      EXPECT_EQ(league->IsSessionStartLeagueRemainderAvailable(), s.shown) << "cooldown " << c.cooldown << " at " << s.at;
      // The slot is read after the question because asking moves it on: a true answer has already
      // put the next slot in the preferences.
      EXPECT_EQ(StoredSlot() - start, s.nextSlot) << "cooldown " << c.cooldown << " at " << s.at;
      EXPECT_EQ(VurnPrefAdapter::GetString(FlScheduler::TimeSlicePref), std::to_string(start + 4000));
    }
    engine::DestroyImmediate(*league->gameObject());
    VurnPrefAdapter::DeleteAll();
    // Winds the manual clock back to the event start, for example by 3999 s after the first case,
    // so the next case does not begin later by the time this one used.
    hw.clock().Advance(-clock);
  }
}

TEST_F(PopupRules, ARankChangeShowsTheReminderAtOnceAndMovesTheSlotOn) {
  FashionLeagueManager* league = Start({{Versioned("fl_session_start_popup"), "true"},
                                        {Versioned("fl_session_start_popup_count"), "3"}});
  league->SetLeaderBoard(false);
  const int64_t start = league->GetFinishTime().SecondsSinceEpoch() - 4000;
  // A league of 20 has no place 999, so the newly computed rank is bound to differ from the stored
  // one.
  league->Store()->SetPlayerRank(999);
  Advance(200);
  EXPECT_TRUE(league->IsSessionStartLeagueRemainderAvailable()) << "before the first slot, but the rank moved";
  // The next slot is the first one after 200 s, on the same grid of 4000 / 4 = 1000 s.
  EXPECT_EQ(StoredSlot() - start, 1000);
  EXPECT_EQ(league->Store()->GetPlayerRank(), 999) << "the check does not store the new rank";

  // Opening the reminder stores the rank it shows, so the same rank does not show it again.
  int done = 0;
  league->ShowFashionLeagueRemainderUi([&] { ++done; });
  EXPECT_EQ(done, 1) << "no reminder screen: the completion still runs";
  EXPECT_NE(league->Store()->GetPlayerRank(), 999);
  EXPECT_EQ(VurnPrefAdapter::GetInt(Store::PlayerPassedCountPref), 1);
  // Neither rule holds now: the stored rank matches again, and at 200 s the slot at 1000 is still
  // ahead.
  EXPECT_FALSE(league->IsSessionStartLeagueRemainderAvailable());
}

// Remote values without a positive interval, or an event long past, must answer at once.
TEST_F(PopupRules, SlotsWithoutAPositiveIntervalAndAWeekOldEvent) {
  struct Case {
    std::string count;
    int64_t onDays;
    bool scheduled;
  };
  // count 3999 over 4000 s: an interval of 1 s; count -1 divides by zero; -5 and -6 give zero or a negative.
  const std::vector<Case> cases = {{"-1", 4000, false}, {"-5", 4000, false}, {"-6", 4000, false}, {"3999", 4000, true},
                                   {"10", 5, false}};
  for (const Case& c : cases) {
    FashionLeagueManager* league = Start({{Versioned("fl_session_start_popup"), "true"},
                                          {Versioned("fl_session_start_popup_count"), c.count}},
                                         c.onDays);
    league->SetLeaderBoard(false);
    league->Store()->SetPlayerRank(league->GetNewRankWithoutUpdate());
    const int64_t start = league->GetFinishTime().SecondsSinceEpoch() - c.onDays;
    Advance(2.0);
    // A scheduler of the test's own over the same store, so scheduling is checked without the
    // manager's other conditions.
    FlScheduler scheduler(*league->Store());
    EXPECT_TRUE(scheduler.IsInitialized());
    scheduler.Schedule();
    EXPECT_EQ(scheduler.IsNotificationAvailable(), c.scheduled) << "count " << c.count;
    if (c.scheduled) {
      EXPECT_EQ(StoredSlot() - start, 3) << "the first whole second after now";
    } else {
      // Zero stands for no slot, so a caller must not take it for a time already reached.
      EXPECT_EQ(scheduler.GetNextNotificationTime(), 0);
    }
    engine::DestroyImmediate(*league->gameObject());
    VurnPrefAdapter::DeleteAll();
    hw.clock().Advance(-2.0);
  }

  // An interval of 1 s over an event a week old: the search is arithmetic and lands just after now.
  FashionLeagueManager* league = Start({{Versioned("fl_session_start_popup"), "true"},
                                        {Versioned("fl_session_start_popup_count"), "3999"},
                                        {Versioned("fl_session_start_cooldown"), "30"}});
  league->SetLeaderBoard(false);
  const int64_t start = league->GetFinishTime().SecondsSinceEpoch() - 4000;
  Advance(100);
  // Scheduled 100 s into the event, so the second scheduler below starts from stored values that
  // are a week old.
  FlScheduler first(*league->Store());
  first.Schedule();
  const int64_t week = 7 * 24 * 3600;
  Advance(static_cast<double>(week));
  FlScheduler late(*league->Store());
  // A walk from slot to slot would take about 604800 steps here. With a slot on every whole
  // second, the first one outside the cooldown is exactly 30 s from now.
  EXPECT_EQ(late.GetNextNotificationTime(), Now() + 30);
  late.Postpone();
  EXPECT_EQ(StoredSlot(), Now() + 30);
  // The slot lies far beyond the event's 4000 s, so the search is not cut off at the event's end.
  EXPECT_GT(StoredSlot() - start, week);
}

// A finished, unclaimed event opened from the menu shows what was saved when it ended, where it was saved.
TEST_F(PopupRules, AFinishedUnclaimedEventShowsItsSavedEntries) {
  FashionLeagueManager* league = Start({}, 600);
  league->Show(0, false);
  // Taken while the event still runs, to compare with what the end screen falls back to.
  const LeaderboardEntry live = league->GetPlayerData(league->GetLeaderBoard());
  Advance(601);
  league->Show(0, true);
  auto data = league->GetEventEndData();
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->User.Rank, live.Rank) << "nothing saved: the live entry";
  EXPECT_EQ(data->League.GetId(), "paris");
  EXPECT_EQ(data->List.size(), league->GetLeaderBoard().size());

  LeaderboardEntry saved = live;
  saved.Rank = 3;
  saved.Score = 777;
  VurnPrefAdapter::SetString(FashionLeagueManager::UserDataPref, engine::JsonUtility::ToJson(saved));
  // A copy, so the new name exists only in the saved text; the active league keeps its own, and
  // the two sources can be told apart.
  FashionLeagueData savedLeague = *league->GetActiveFashionLeague();
  savedLeague.RemoteData.name = "saved league";
  VurnPrefAdapter::SetString(FashionLeagueManager::LeagueDataPref, engine::JsonUtility::ToJson(savedLeague));
  data = league->GetEventEndData();
  EXPECT_EQ(data->User.Rank, 3);
  EXPECT_EQ(data->User.Score, 777);
  EXPECT_EQ(data->League.GetName(), "saved league");

  // Only the player's entry is spoiled here; the saved league stays readable.
  VurnPrefAdapter::SetString(FashionLeagueManager::UserDataPref, "{garbled");
  EXPECT_EQ(league->GetEventEndData()->User.Rank, live.Rank) << "a garbled save falls back to the live entry";
  EXPECT_FALSE(league->Store()->IsCollected()) << "opening the end pays nothing by itself";
}

// The assembled game: the level-end step offers the invitation or the reminder, and the next level is built
// once whichever answers, even when the pop-up's screen is not in the scene.
class PopupFlow : public LeagueTest {
 protected:
  // Remote values and the saved level must be in place before the world is built. The level is
  // saved as an index, so 29 means level 30.
  void Boot(Pairs remote, const std::string& withoutScreen) {
    StoreRemote(std::move(remote));
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    BuildGameWorld(hw.world());
    // The missing screen is made by leaving its row out of a copy of the table, so the original
    // list stays unchanged. The locator is handed only the address, and table_ owns the copy.
    table_ = engine::DataAsset::CreateInstance<UiDataSourceList>();
    for (const UiDataSource& row : UiLocator::Instance->UiDataSourceList->DataList)
      if (row.TypeName != withoutScreen) table_->DataList.push_back(row);
    UiLocator::Instance->UiDataSourceList = table_.get();
    hw.Step();
  }
  // Counts level builds by their log line since the log began, so callers compare two readings
  // instead of expecting a fixed number.
  int Builds() { return hw.log().Count(engine::LogLevel::Info, "Level Initialized"); }
  std::unique_ptr<UiDataSourceList> table_;

  // Not joined: the invitation is due; joined, played and with tickets: the reminder (period 1, every level).
  void CompleteWith(bool joined, const std::string& withoutScreen) {
    Boot({{Versioned("fl_level_end_popup"), "true"}}, withoutScreen);
    GameManager& game = *GameManager::Instance;
    FashionLeagueManager& league = *FashionLeagueManager::Instance;
    ASSERT_NE(league.Store(), nullptr);
    ASSERT_GE(game.GetLevelIndex() + 1, league.GetFirstUnlockLevel());
    if (joined) {
      league.SetLeaderBoard(false);
      league.PlayedInThisSession();
      TicketManager::Instance->AddTicket(league.GetRequiredTicketCount(), 0);
    }
    // Exactly one of the two pop-ups is due in each setup, so the flow below can take only the
    // path being tested.
    EXPECT_EQ(league.IsFirstLeagueOfferAvailable(), !joined);
    EXPECT_EQ(league.IsLevelEndLeagueRemainderAvailable(), joined);
    // Read after booting, so builds made while the scene came up are not counted against the flow.
    const int before = Builds();
    game.ShowCustomEventOffer(game.GetLevel());
    hw.Step();
    // A reminder that opened builds the level when it is closed.
    auto* reminder = withoutScreen == "FashionLeagueRemainderUi" ? nullptr : UiLocator::GetUi<FashionLeagueRemainderUi>();
    if (joined) {
      ASSERT_EQ(reminder != nullptr, withoutScreen.empty());
      if (reminder) {
        EXPECT_TRUE(reminder->IsShown());
        EXPECT_EQ(Builds() - before, 0) << "the level waits for the reminder";
        // Gives the reminder time to finish opening before its button is pressed.
        hw.StepSeconds(0.5f);
        reminder->LaterButton->onClick.Raise();
        hw.Step();
      }
    }
    // Zero would leave the player without a level, and two would mean that the pop-up and the flow
    // had both built it.
    EXPECT_EQ(Builds() - before, 1);
  }
};

TEST_F(PopupFlow, WithTheInvitationsScreenMissingTheNextLevelIsBuiltOnce) {
  CompleteWith(false, "FashionLeagueOfferUiController");
}

TEST_F(PopupFlow, WithTheReminderDueTheNextLevelIsBuiltOnce) { CompleteWith(true, ""); }

TEST_F(PopupFlow, WithTheRemindersScreenMissingTheNextLevelIsBuiltOnce) { CompleteWith(true, "FashionLeagueRemainderUi"); }

}  // namespace
}  // namespace pruxa::test
