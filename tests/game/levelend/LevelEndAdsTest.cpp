/*
 * Checks the rewarded ads offered on the win and fail screens: both buttons lock while an ad runs,
 * a cancelled ad unlocks them without a reward, and an ad that is not ready leaves the screen
 * usable and shows a toast. A test first brings up its screen, then sets the outcome of the next
 * rewarded ad, and only then presses the button, because the press requests the ad.
 */
#include <gtest/gtest.h>

#include "engine/platform/PublisherSdk.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/GemManager.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/levelend/LevelEndFixture.h"

namespace pruxa::test {
namespace {

// A player's press: refused while the button is not interactable.
void Press(engine::Button& button) {
  // Goes through the pointer click because raising onClick directly would bypass the interactable
  // check these tests rely on.
  engine::PointerEventData tap;
  button.OnPointerClick(tap);
}

class LevelEndAdsTest : public LevelEndTest {
 protected:
  WinUiController& WinScreen() {
    Boot();
    TapToStart();
    Game().CompleteLevel(2);
    WinUiController* win = UiLocator::GetUi<WinUiController>();
    // Next appears only after a while, so the helper waits for it. EXPECT is used because a fatal
    // ASSERT cannot return from a function with a return value.
    EXPECT_TRUE(hw.StepUntil([&] { return win->NextButton->gameObject()->ActiveSelf(); }, 360));
    return *win;
  }
  FailUiController& FailScreen() {
    Boot();
    TapToStart();
    Game().FailLevel();
    hw.StepSeconds(1.6f);
    FailUiController* fail = UiLocator::GetUi<FailUiController>();
    EXPECT_TRUE(fail->IsShown());
    return *fail;
  }
};

TEST_F(LevelEndAdsTest, TheWinScreensNextButtonWaitsWhileTheClaimAdRuns) {
  WinUiController& win = WinScreen();
  AdHarness ads(hw);
  // Held keeps the ad open until CancelLast ends it.
  ads.NextRewarded(AdOutcome::Held);
  Press(*win.ClaimButton);
  EXPECT_FALSE(win.NextButton->Interactable()) << "the plain exit cannot pay beside the running ad";
  EXPECT_FALSE(win.ClaimButton->Interactable());
  Press(*win.NextButton);
  // Gives a wrongly accepted press the chance to take effect before the checks.
  ads.Pump();
  EXPECT_TRUE(win.IsShown());
  EXPECT_EQ(GemManager::GetGemCount(), 0);

  ASSERT_TRUE(engine::PublisherSdk::CancelLast());
  ads.Pump();
  EXPECT_TRUE(win.NextButton->Interactable()) << "a skipped ad reopens the choice";
  EXPECT_TRUE(win.ClaimButton->Interactable());
  Press(*win.NextButton);
  // No gems were caught, so the plain exit pays the bare multiplier of 2.
  EXPECT_EQ(GemManager::GetGemCount(), 2);
  EXPECT_FALSE(win.IsShown());
}

TEST_F(LevelEndAdsTest, TheFailScreensTryAgainWaitsWhileTheSkipAdRuns) {
  FailUiController& fail = FailScreen();
  AdHarness ads(hw);
  ads.NextRewarded(AdOutcome::Held);
  Press(*fail.SkipButton);
  EXPECT_FALSE(fail.TryAgainButton->Interactable());
  EXPECT_FALSE(fail.SkipButton->Interactable());
  // Taken before the press, so only a restart caused by it would change the count.
  const int builds = Count("OnLevelInitialized");
  Press(*fail.TryAgainButton);
  EXPECT_EQ(Count("OnLevelInitialized"), builds) << "no restart under the running ad";

  ASSERT_TRUE(engine::PublisherSdk::CancelLast());
  ads.Pump();
  EXPECT_TRUE(fail.IsShown());
  EXPECT_TRUE(fail.TryAgainButton->Interactable());
  EXPECT_TRUE(fail.SkipButton->Interactable());
  EXPECT_EQ(Game().GetLevel(), 0) << "not skipped";
}

TEST_F(LevelEndAdsTest, AnAdThatIsNotReadyShowsTheToastAndKeepsTheScreenOpen) {
  FailUiController& fail = FailScreen();
  AdHarness ads(hw);
  ads.NextRewarded(AdOutcome::NotReady);
  auto* toast = UiLocator::GetUi<HoveringTextCanvasController>();
  ASSERT_NE(toast, nullptr) << "the game scene places the toast";
  EXPECT_FALSE(toast->IsRunning());
  Press(*fail.SkipButton);
  EXPECT_TRUE(toast->IsRunning());
  EXPECT_EQ(toast->HoveringText->text(), "AD IS NOT READY!");
  EXPECT_TRUE(toast->ParentCanvas->Enabled());
  EXPECT_TRUE(fail.IsShown());
  EXPECT_TRUE(fail.TryAgainButton->Interactable());
  EXPECT_TRUE(fail.SkipButton->Interactable());
  hw.StepSeconds(3.0f);
  EXPECT_FALSE(toast->IsRunning()) << "the toast runs its 2.5 s and goes";
}

}  // namespace
}  // namespace pruxa::test
