// The league board on screen: rows, rank badges, the player's highlight and pinned row, the count-up, the
// rank-change slide and the full-board pop-up the league's entry opens.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/QuilmCore.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/modes/league/LeaderboardUiController.h"
#include "game/services/PlayerInfoManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/popups/PlayerInfoUiController.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

using Store = FashionLeagueDataStore;

// Scores fall by 10 per rank and end at 10: rank 5 of 10 has 60 and rank 3 has 80. With playerRank
// 0 no entry is the player's. Opponents' names carry their rank, so a highlight that goes by name
// cannot hit one by accident.
std::vector<LeaderboardEntry> Board(int n, const std::string& playerName = "Lumi", int playerRank = 0) {
  std::vector<LeaderboardEntry> board;
  for (int i = 0; i < n; ++i) {
    LeaderboardEntry e;
    e.Rank = i + 1;
    e.Info.Id = i + 1 == playerRank ? PlayerInfoManager::PlayerId : 100 + i;
    e.Info.Name = i + 1 == playerRank ? playerName : "Opponent " + std::to_string(i + 1);
    e.Score = (n - i) * 10;
    board.push_back(e);
  }
  return board;
}

// The assembled game at level 30 with the league on and a name already entered.
class BoardView : public LeagueTest {
 protected:
  // Preferences are written before the world is built, so its components find them when they
  // start. The managers and the pop-up are looked up only after a frame has run. A failed ASSERT
  // here leaves only this helper, not the test that called it.
  void Boot() {
    StoreRemote({});
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    VurnPrefAdapter::SetInt(PlayerInfoUiController::PrefName, 1);
    VurnPrefAdapter::SetInt(FashionLeagueDataStore::FirstSessionPref, 1);  // past the league's introduction
    BuildGameWorld(hw.world());
    // Added by hand so that the tests can read the analytics requests waiting in its queue.
    core = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    hw.Step();
    PlayerInfoManager::Instance->SetData("Lumi", "US");
    popup = UiLocator::GetUi<LeaderboardUiController>();
    ASSERT_NE(popup, nullptr);
    scroller = popup->Scroller.Get();
    ASSERT_NE(scroller, nullptr);
  }
  // Shows the pop-up without its opening animation, fills it, and lets two frames pass before a
  // test reads the cells. A count-up or pulse started by Initialize has therefore already run for
  // two frames when this returns.
  void Open(bool mini, const LeaderboardEntry& user, const std::vector<LeaderboardEntry>& board,
            std::vector<Bundle> rewards = {}) {
    popup->ShowInstant();
    scroller->Initialize(mini, user, board, rewards);
    hw.Step(2);
  }
  // The index counts from 0, so Cell(6) is rank 7. The cast is unchecked and relies on the
  // scroller's cells being LeaderboardRow objects.
  LeaderboardRow* Cell(int index) {
    return static_cast<LeaderboardRow*>(scroller->Scroller->GetCellViewAtDataIndex(index));
  }
  // Counts queued requests whose JSON has the given type, each comparison adding 0 or 1. Requests
  // without a type are skipped, and data that is not JSON makes parse throw.
  int Sent(const std::string& type) const {
    int n = 0;
    for (const auto& request : core->Queue()) {
      auto e = nlohmann::json::parse(request.data);
      n += e.contains("type") && e["type"] == type;
    }
    return n;
  }
  QuilmCore* core = nullptr;
  LeaderboardUiController* popup = nullptr;
  LeaderboardScroller* scroller = nullptr;
};

TEST_F(BoardView, RowsBadgesAndScores) {
  Boot();
  struct Case {
    bool mini;
    int entries;
    size_t rows;
  };
  // The mini board shows at most four rows: 3 entries give 3 rows and 21 give 4, while the full
  // board gives a row to each of the 21.
  for (const Case& c : std::vector<Case>{{true, 3, 3}, {true, 21, 4}, {false, 21, 21}}) {
    const auto board = Board(c.entries);
    Open(c.mini, board[0], board);
    EXPECT_EQ(scroller->Rows().size(), c.rows) << "mini " << c.mini << " of " << c.entries;
  }

  // Rank 7 of a board with four badges: the top three their own in white, the rest the fourth tinted.
  auto board = Board(8);
  // Set before Open, because this entry is passed both as the user and as part of the board. A
  // score of 0 is displayed as a dash.
  board[6].Score = 0;
  Bundle gems;
  gems.resources.push_back({ResourceTypes::Gem, 300});
  // A single bundle means that only rank 1 has a reward, so the row of rank 2 must leave its
  // reward text empty.
  Open(false, board[6], board, {gems});
  const auto& rows = scroller->Rows();
  const auto& badges = scroller->RankBackgroundList;
  ASSERT_EQ(badges.size(), 4u);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < 3) {
      EXPECT_EQ(rows[i].RankBackgroundSprite.Get(), badges[i].Get()) << i;
      EXPECT_EQ(rows[i].RankBackgroundColor, engine::Color::White()) << i;
    } else {
      EXPECT_EQ(rows[i].RankBackgroundSprite.Get(), badges[3].Get()) << i;
      EXPECT_EQ(rows[i].RankBackgroundColor, scroller->RankBackgroundDefaultColor) << i;
    }
  }
  ASSERT_NE(Cell(6), nullptr);
  EXPECT_EQ(Cell(6)->ScoreText->text(), "-") << "no score yet";
  EXPECT_EQ(Cell(6)->RankText->text(), "7");
  EXPECT_EQ(Cell(0)->ScoreText->text(), "80<sprite=\"icon_like\" index=0>");
  EXPECT_FALSE(Cell(0)->RewardText->text().empty()) << "rank 1 earns the first reward";
  EXPECT_TRUE(Cell(1)->RewardText->text().empty());
  // Row objects are named by index, not rank: this is the row of rank 4.
  EXPECT_EQ(Cell(3)->gameObject()->Name(), "LeaderboardRow 3");
}

TEST_F(BoardView, TheMiniBoardPinsAndCountsUpAPlayerBelowItsTopFour) {
  Boot();
  // Animation has to be switched on before Open, whose Initialize call starts the count-up.
  scroller->SetAnimate(true);
  auto board = Board(10, "Lumi", 5);
  // The stored rank equals the one on the board, so there is no rank change to show, only the
  // score rising from 20 to 60.
  VurnPrefAdapter::SetInt(Store::PlayerRankPref, 5);
  VurnPrefAdapter::SetInt(Store::OldScorePref, 20);
  Open(true, board[4], board);
  LeaderboardRow* pinned = scroller->UserRow.Get();
  ASSERT_TRUE(pinned->gameObject()->ActiveSelf()) << "rank 5 is below the mini board";
  // std::stoi reads the leading digits and stops at the sprite tag. On the dash of a zero score it
  // would throw.
  const int start = std::stoi(pinned->ScoreText->text());
  EXPECT_GE(start, 20) << "counting from the last score shown";
  EXPECT_LT(start, 30);
  hw.StepSeconds(0.5f);
  const int halfway = std::stoi(pinned->ScoreText->text());
  EXPECT_GT(halfway, start);
  EXPECT_LT(halfway, 60);
  // With the earlier half second this makes 1.2 s, by which time the count-up has reached 60 and
  // stored it.
  hw.StepSeconds(0.7f);
  EXPECT_EQ(pinned->ScoreText->text(), "60<sprite=\"icon_like\" index=0>");
  EXPECT_EQ(VurnPrefAdapter::GetInt(Store::OldScorePref), 60) << "remembered for the next showing";
  // Her row is the pinned one, so none of the four above may carry her colour.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(i)->RankBackground->color(), LeaderboardScroller::GetAIColor()) << i;
}

// A player inside the top four pulses and counts up in her own row, in her colour; the pinned row stays hidden.
TEST_F(BoardView, TheMiniBoardLightsAPlayerInItsTopFour) {
  Boot();
  scroller->SetAnimate(true);
  auto board = Board(10, "Lumi", 3);
  VurnPrefAdapter::SetInt(Store::PlayerRankPref, 3);
  Open(true, board[2], board);
  EXPECT_FALSE(scroller->UserRow->gameObject()->ActiveSelf());
  EXPECT_EQ(Cell(2)->RankBackground->color(), LeaderboardScroller::GetPlayerColor());
  EXPECT_FALSE(Cell(2)->RankBackground->Maskable()) << "drawn over the board's mask";
  // Taken while both effects still run: the row is larger than its normal size and its score has
  // not reached 80 yet. The two seconds that follow let both end, with the scale back at exactly
  // 1.
  hw.StepSeconds(0.45f);
  EXPECT_GT(Cell(2)->transform()->LocalScale().x, 1.0f) << "the count-up does not stop the pulse";
  EXPECT_LT(std::stoi(Cell(2)->ScoreText->text()), 80);
  hw.StepSeconds(2.0f);
  EXPECT_EQ(Cell(2)->ScoreText->text(), "80<sprite=\"icon_like\" index=0>");
  EXPECT_FLOAT_EQ(Cell(2)->transform()->LocalScale().x, 1.0f);
}

// The highlight goes by the name on the row: an opponent who shares the player's name is lit as well.
TEST_F(BoardView, TheFullBoardHighlightsRowsWithThePlayersName) {
  Boot();
  scroller->SetAnimate(true);
  auto board = Board(6, "Lumi", 2);
  // Only the name matches; this entry keeps its opponent id and its own rank 5, so an id or rank
  // comparison would leave it unlit.
  board[4].Info.Name = "Lumi";  // an opponent of the same name
  VurnPrefAdapter::SetInt(Store::PlayerRankPref, 2);
  Open(false, board[1], board);
  EXPECT_EQ(Cell(1)->RankBackground->color(), LeaderboardScroller::GetPlayerColor());
  EXPECT_EQ(Cell(4)->RankBackground->color(), LeaderboardScroller::GetPlayerColor());
  EXPECT_EQ(Cell(0)->RankBackground->color(), LeaderboardScroller::GetAIColor());
  EXPECT_FALSE(scroller->UserRow->gameObject()->ActiveSelf()) << "the player's row is in sight";
  hw.StepSeconds(0.45f);
  EXPECT_GT(Cell(1)->transform()->LocalScale().x, 1.0f) << "pulsing";
  hw.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(Cell(1)->transform()->LocalScale().x, 1.0f);
}

TEST_F(BoardView, ARankChangeSlidesACopyOfTheRowIntoPlace) {
  Boot();
  const auto board = Board(40, "Lumi", 30);
  Open(false, board[29], board);
  // Both arguments are row indices: the row of rank 30 slides to the place of rank 6.
  scroller->AnimateInSequence(29, 5);
  EXPECT_TRUE(scroller->IsSliding());
  EXPECT_FALSE(scroller->Scroller->scrollRect()->Enabled()) << "no scrolling under the slide";
  // The waits follow the phases of the slide. It is still running after 2.1 + 0.6 = 2.7 s and has
  // finished by 4.8 s, when scrolling is allowed again.
  hw.StepSeconds(2.1f);  // the scroll to the target
  hw.StepSeconds(0.6f);  // its pause
  EXPECT_TRUE(scroller->IsSliding());
  // The target row has a cell by now because the scroll has brought it into view.
  ASSERT_NE(Cell(5), nullptr);
  hw.StepSeconds(2.1f);  // the copy's move
  EXPECT_FALSE(scroller->IsSliding());
  EXPECT_TRUE(scroller->Scroller->scrollRect()->Enabled());
  // Looked up afresh, since after the reload another cell object may show this row.
  ASSERT_NE(Cell(5), nullptr);
  EXPECT_FLOAT_EQ(Cell(5)->transform()->LocalScale().x, 1.0f) << "the reload shows the target row again";

  // Forty entries have indices 0 to 39, so 40 is the first one out of range although it would be a
  // valid rank.
  scroller->AnimateInSequence(3, 40);
  EXPECT_FALSE(scroller->IsSliding()) << "an index past the board does nothing";
}

TEST_F(BoardView, TheLeaguesMiniBoardOpensTheWholeBoardAndItCloses) {
  Boot();
  IntroUiController* menu = IntroManager::Instance->GetIntroUiController();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->FashionLeagueButton->gameObject()->ActiveInHierarchy()) << "level 30 is past the unlock level";
  // Raising onClick calls the button's handlers directly, with no pointer input. That is why the
  // test first checks that the button is active in the scene.
  menu->FashionLeagueButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  auto* league = UiLocator::GetUi<FashionLeagueUiController>();
  ASSERT_TRUE(league && league->IsShown());
  // Checked before the second press, so that the pop-up seen afterwards must have been opened by
  // the mini board.
  EXPECT_FALSE(popup->IsShown()) << "the league screen shows its mini board";
  ASSERT_TRUE(league->LeaderboardScroller && league->LeaderboardScroller->SelfButton);
  EXPECT_TRUE(league->LeaderboardScroller->IsMiniBoard());
  league->LeaderboardScroller->SelfButton->onClick.Raise();
  hw.Step();
  ASSERT_TRUE(popup->IsShown());
  EXPECT_FALSE(UiLocator::GetUi<PlayerInfoUiController>()->IsShown()) << "a name was entered before";
  // One press must queue exactly one event; a handler registered twice would give 2.
  EXPECT_EQ(Sent("fashion_league_leaderboard_press"), 1);
  // The pop-up shows the league's complete board, not the four rows of the mini board it was
  // opened from.
  EXPECT_EQ(scroller->Rows().size(), FashionLeagueManager::Instance->GetLeaderBoard().size());
  EXPECT_EQ(scroller->ScoreTitleText->text(), "FANS");
  popup->CloseButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(popup->IsShown());
}

class BoardScreenshot : public engine::test::XvfbWindowTest {
 protected:
  // RemoteConfig is a singleton that outlives the test, so the values loaded here would otherwise
  // reach the tests that run later.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
};

TEST_F(BoardScreenshot, TheFullBoardInEnglishAndChinese) {
  // This fixture does not derive from LeagueTest, so it switches the league on itself. Keys and
  // values are parallel arrays, and the key ends in the application's version.
  nlohmann::json doc = {{"tag", "t1"},
                        {"data", {{"keys", {"fashion_league_enabled_v" + engine::Application::Version()}}, {"values", {"true"}}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
  VurnPrefAdapter::SetInt(PlayerInfoUiController::PrefName, 1);
  VurnPrefAdapter::SetInt(FashionLeagueDataStore::FirstSessionPref, 1);
  BuildGameWorld(hw.world());
  hw.Step();
  PlayerInfoManager::Instance->SetData("Lumi", "US");
  FashionLeagueManager::Instance->SetScore(450);
  for (const char* language : {"English", "Chinese"}) {
    // The language is set before the league is shown, so both boards are opened with it already in
    // force.
    engine::Localization::SetCurrentLanguage(language);
    FashionLeagueManager::Instance->Show(0, false);
    hw.StepSeconds(0.6f);
    auto* league = UiLocator::GetUi<FashionLeagueUiController>();
    ASSERT_TRUE(league && league->LeaderboardScroller && league->LeaderboardScroller->SelfButton);
    league->LeaderboardScroller->SelfButton->onClick.Raise();  // the mini board opens the whole board
    hw.StepSeconds(0.6f);
    auto* popup = UiLocator::GetUi<LeaderboardUiController>();
    ASSERT_TRUE(popup && popup->IsShown());
    engine::test::Capture shot =
        engine::test::CaptureView(*window, hw.world(), std::string("league-board-") + (language[0] == 'E' ? "en" : "zh"));
    ASSERT_GT(shot.w, 0);
    // Below the top three, the opponents' rows in their lilac.
    int lilac = 0;
    // The area is given in the proportions of a 1080 by 1920 layout and scaled to the capture: a
    // picture 960 high is searched from row 450 up to 700. Multiplying before dividing keeps the
    // integer division from cutting the fraction to 0.
    for (int py = shot.h * 900 / 1920; py < shot.h * 1400 / 1920; ++py)
      for (int px = shot.w * 100 / 1080; px < shot.w * 980 / 1080; ++px) {
        // Pixels are stored row by row. The cast makes the index arithmetic run in size_t rather
        // than int.
        const engine::Color32& c = shot.pixels[static_cast<size_t>(py) * shot.w + px];
        // A pixel counts when each channel is near 219, 206, 255; with blue at its maximum this
        // means 244 or more. The tolerance lets slightly blended pixels count too.
        lilac += std::abs(c.r - 219) < 16 && std::abs(c.g - 206) < 16 && std::abs(c.b - 255) < 12;
      }
    // The threshold is one percent of the whole picture: at 1080 by 1920 that is 20736 pixels,
    // about a twentieth of the 440000 searched.
    EXPECT_GT(lilac, shot.w * shot.h / 100) << language;
    // Closed at once, so that in the second language the pop-up has to be opened anew for its
    // IsShown check to pass.
    popup->HideInstant();
  }
}

}  // namespace
}  // namespace pruxa::test
