/*
 * Plays the assembled game from the launch, on recorded input or on a short list of pointer
 * events, and checks what the player meets on the way: payouts, level changes, camera presets,
 * heel columns and the retry. Launch comes first in each test, since the instances and screens
 * read afterwards belong to the scene it builds. From there the tests step the world with bounded
 * waits and look at its state in between. Levels count from zero, so GetLevel returning 1 means
 * level 2.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/GemManager.h"
#include "game/core/LevelStarter.h"
#include "game/core/MapManager.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/camera/CameraConfigController.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/playthrough/PlaythroughFixture.h"

namespace pruxa::test {
namespace {

using Strings = std::vector<std::string>;

struct Exit {
  // This becomes the suffix of the test's name, so it has to be unique and made of letters, digits
  // and underscores.
  const char* name;
  bool claim;  // through the rewarded ad, else the plain lose-it button
};

class PlaythroughExit : public Playthrough, public ::testing::WithParamInterface<Exit> {};

// The recording reaches the win screen with its needle swinging; the player's tap on either exit pays and
// builds level 2 under the menu.
TEST_P(PlaythroughExit, TheRecordingWinsLevelOneAndATapMovesToLevelTwo) {
  Launch(Recording());
  ASSERT_TRUE(IntroManager::Instance && IntroManager::Instance->IsShown()) << "the launch shows the menu";
  ASSERT_TRUE(hw.StepUntil([&] { return WinShown(); }, kRunFrames)) << hw.log().Dump();
  hw.ExpectLog(engine::LogLevel::Info, "Finish x10");
  WinUiController& win = *WinScreen();
  const GameManager::LevelCompleteContext& c = Game().CompleteContext();
  EXPECT_EQ(c.gemMultiplier, 10) << "every heel collected: the top of the podium";
  // The win screen offers the updated gem count, but falls back to the multiplier when that count
  // is zero: with a count of 0 and a multiplier of 10 it offers 10.
  EXPECT_EQ(win.amount, c.updatedGemCount != 0 ? c.updatedGemCount : c.gemMultiplier);
  EXPECT_EQ(Game().GetLevel(), 0);

  ASSERT_TRUE(win.MiniGame->IsPlaying());
  // Sets keep distinct values, so their sizes show movement: a stuck needle would leave one angle
  // after 90 frames, while the test asks for more than 60.
  std::set<float> angles, multipliers;
  for (int i = 0; i < 90; ++i) {
    hw.Step();
    angles.insert(win.MiniGame->Angle());
    multipliers.insert(win.CurrentMultiplier());
  }
  EXPECT_GT(angles.size(), 60u) << "the needle swings";
  EXPECT_GT(multipliers.size(), 2u) << "the claim follows the slot under the needle";
  EXPECT_TRUE(win.ClaimButton->gameObject()->ActiveInHierarchy());

  // The balance is read before the tap, so the later difference is the payout alone, whatever the
  // run had already put in the wallet.
  const int before = GemManager::GetGemCount();
  int paid = win.amount;
  if (GetParam().claim) {
    TapOn(*win.ClaimButton);
    // The expected amount depends on the slot under the needle, so it is worked out right after
    // the tap, before the wait below lets more frames move the needle on.
    paid = WinUiController::ClaimAmount(win.amount, win.CurrentMultiplier());
  } else {
    // The plain exit is not there from the start, so the test waits up to 180 frames for its
    // button before tapping where it stands.
    ASSERT_TRUE(hw.StepUntil([&] { return win.NextButton->gameObject()->ActiveInHierarchy(); }, 180));
    TapOn(*win.NextButton);
  }
  ASSERT_TRUE(hw.StepUntil([&] { return Game().GetLevel() == 1; }, 120)) << hw.log().Dump();
  // Checking the difference against one amount also catches a payout made twice or not at all.
  EXPECT_EQ(GemManager::GetGemCount() - before, paid);
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), Game().Levels().Levels[1].lName);
  EXPECT_FALSE(win.IsShown());
  EXPECT_TRUE(IntroManager::Instance->IsShown()) << "level 2 waits under the menu";
  EXPECT_TRUE(LevelStarter::IsCheckingInput());
  EXPECT_FALSE(Game().IsPlaying);
}

// The same test runs once for each exit, so both must end in the same level 2 state and differ
// just in what they pay.
INSTANTIATE_TEST_SUITE_P(Exits, PlaythroughExit, ::testing::Values(Exit{"lose_it", false}, Exit{"claim", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Along the same run: the camera's presets in their order and the pieces under both shoes at points of the
// runway (a pickup of 1 at z 12 and z 22, the hurdle at z 25 costs one, 1 at z 32, 3 at z 42, 5 at z 49, then a
// piece per podium step).
TEST_F(Playthrough, TheCameraPresetsAndTheHeelColumnsFollowTheRun) {
  Launch(Recording());
  SimpleCameraController& rig = *SimpleCameraController::Instance;
  while (!Game().IsPlaying) {
    // The assertion also bounds the loop: if the first tap never starts the level, the test ends
    // after 5 s of game time instead of stepping forever.
    ASSERT_LT(hw.world().Time().unscaledTime, 5.0) << "the recording's first tap starts the level";
    EXPECT_FALSE(rig.Enabled());
    EXPECT_EQ(rig.transform()->Position(), CameraConfigController::kFirstSessionPosition) << "the fixed pose";
    EXPECT_EQ(Presets(), Strings{"-_- Set Start Config"});
    hw.Step();
  }
  EXPECT_TRUE(rig.Enabled());
  EXPECT_EQ(Presets(), (Strings{"-_- Set Start Config", "-_- Set Gameplay Config"}));

  struct Point {
    float z;
    int pieces;
  };
  // Each point lies between two events, so the count has settled when it is read. The counts run
  // 0, then 1, then 1 + 1 = 2, then 2 - 1 = 1 after the hurdle, then 1 + 1 = 2, then 2 + 3 = 5,
  // then 5 + 5 = 10. The point at 23.5 has to stay between the pickup at 22 and the hurdle at 25.
  const Point points[] = {{5, 0}, {16, 1}, {23.5f, 2}, {29, 1}, {35, 2}, {45, 5}, {52, 10}};
  for (const Point& p : points) {
    SCOPED_TRACE(testing::Message() << "z " << p.z);
    ASSERT_TRUE(hw.StepUntil([&] { return Character()->transform()->Position().z >= p.z; }, kRunFrames));
    // Both shoes are compared at once, so a piece added to or lost from one side alone fails here.
    // A column that cannot be found gives -1 and fails as well, even where 0 pieces are expected.
    EXPECT_EQ(HeelColumns(), std::make_pair(p.pieces, p.pieces));
  }
  int finished = 0;
  BonusFinisher::BonusFinished.Add([&] { ++finished; });
  ASSERT_TRUE(hw.StepUntil([&] { return finished == 1; }, kRunFrames)) << "she reaches the top of the podium";
  EXPECT_EQ(HeelColumns(), std::make_pair(0, 0)) << "every piece spent on the steps";
  // The ten pieces she brought to the podium paid for ten steps, which is why the columns are
  // empty and the multiplier is 10.
  EXPECT_EQ(FinishManager::Instance->Multiplier(), 10);

  ASSERT_TRUE(hw.StepUntil([&] { return WinShown(); }, kRunFrames));
  EXPECT_EQ(Presets(), (Strings{"-_- Set Start Config", "-_- Set Gameplay Config", "-_- Set Podium Config",
                                "-_- Set Win Config"}));
  WinUiController& win = *WinScreen();
  ASSERT_TRUE(hw.StepUntil([&] { return win.NextButton->gameObject()->ActiveInHierarchy(); }, 180));
  TapOn(*win.NextButton);
  ASSERT_TRUE(hw.StepUntil([&] { return Game().GetLevel() == 1; }, 120));
  // Just the newest line is checked here, because the log still holds the four presets of level 1.
  EXPECT_EQ(Presets().back(), "-_- Set Start Config") << "level 2 starts from the start preset";
  EXPECT_EQ(HeelColumns(), std::make_pair(0, 0));
  EXPECT_TRUE(rig.Enabled()) << "after the first session the rig follows at once";
}

// A player who steers left at once misses every heel: the hurdle at z 25 is one step too high, the level fails,
// the fail screen comes 1.5 s later, and its try again rebuilds level 1 under the menu.
TEST_F(Playthrough, MissingEveryHeelFailsAtTheHurdleAndTryAgainRebuildsTheLevel) {
  using engine::PointerType;
  // The first press and release are the tap that starts the level. The second press then drags
  // from x 540 to x 465, 75 pixels to the left, which takes her off the line of the pickups before
  // she reaches the first one.
  Launch({{1.0, PointerType::Down, 540, 900}, {1.05, PointerType::Up, 540, 900},
          {2.0, PointerType::Down, 540, 900}, {2.1, PointerType::Move, 502, 900},
          {2.2, PointerType::Move, 465, 900}, {2.4, PointerType::Up, 465, 900}});
  ASSERT_TRUE(hw.StepUntil([&] { return Game().IsLevelStarted(); }, 120));
  ASSERT_TRUE(hw.StepUntil([&] { return !Game().IsPlaying; }, kRunFrames));
  // The position is copied on the frame where play stops, so later movement of the body in the
  // fail pose does not change what is checked.
  const engine::Vector3 at = Character()->transform()->Position();
  EXPECT_NEAR(at.z, 24.6f, 0.3f) << "stopped at the hurdle";
  EXPECT_LT(at.x, -1.0f);
  hw.ExpectLog(engine::LogLevel::Info, "failed due to step 1, 0");
  EXPECT_EQ(HeelColumns(), std::make_pair(0, 0));
  auto* fail = UiLocator::GetUi<FailUiController>();
  // The two waits close in on the delay from both sides: after 1.4 s the screen must still be
  // hidden, and then it has just 20 frames to appear.
  hw.StepSeconds(1.4f);
  EXPECT_FALSE(fail->IsShown());
  ASSERT_TRUE(hw.StepUntil([&] { return fail->IsShown(); }, 20));
  EXPECT_EQ(Presets(), (Strings{"-_- Set Start Config", "-_- Set Gameplay Config", "-_- Set Fail Config"}));
  hw.StepSeconds(0.4f);  // the fade-in makes its buttons interactable
  TapOn(*fail->TryAgainButton);
  ASSERT_TRUE(hw.StepUntil([&] { return !fail->IsShown(); }, 10));
  EXPECT_EQ(Game().GetLevel(), 0);
  // The map's name is compared with the first level's entry, which shows that the retry put level
  // 1 back and did not move on.
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), Game().Levels().Levels[0].lName);
  EXPECT_LT(Character()->transform()->Position().z, 1.0f) << "back at the start";
  EXPECT_TRUE(IntroManager::Instance->IsShown());
  EXPECT_TRUE(LevelStarter::IsCheckingInput());
  EXPECT_EQ(Presets().back(), "-_- Set Start Config");
}

}  // namespace
}  // namespace pruxa::test
