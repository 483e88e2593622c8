/*
 * Runs the hovering toast, and briefly the confetti, in a headless world with a fixed frame time.
 * A toast is started with a text, the world is stepped by seconds, and the label's alpha and
 * height are read between steps. The fixture must register and build the UI before it can ask the
 * locator for the toast.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiContent.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

class ToastTest : public ::testing::Test {
 protected:
  ToastTest() {
    engine::Localization::SetCurrentLanguage("English");
    RegisterUiContent();
    BuildUiLocator();
    toast = UiLocator::GetUi<HoveringTextCanvasController>();
    // With frames of 0.1 seconds, a wait of 0.9 seconds is nine frames.
    hw.SetFrameTime(0.1f);
    hw.Step();
  }
  float Alpha() const { return toast->HoveringText->color().a; }
  float Y() const { return toast->TargetTransform->LocalPosition().y; }
  engine::test::HeadlessWorld hw;
  HoveringTextCanvasController* toast = nullptr;
};

TEST_F(ToastTest, DriftsForItsDurationOpaqueForOneSecondThenFades) {
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(toast->ParentCanvas->Enabled());
  toast->ShowWithTerm("YOU NEED AT LEAST TICKET TO WALK FASHION LEAGUE", "3");
  EXPECT_EQ(toast->HoveringText->text(), "YOU NEED AT LEAST 3\nTICKET TO WALK\nFASHION LEAGUE");
  const auto* box = static_cast<engine::RectTransform*>(toast->HoveringText->transform());
  EXPECT_LE(toast->HoveringText->PreferredHeight(), box->Size().y) << "its three lines fit the toast";
  EXPECT_EQ(toast->HoveringTextShadow->text(), toast->HoveringText->text());
  EXPECT_TRUE(toast->ParentCanvas->Enabled());
  // The waits add up to 0.9, 1.9 and 2.7 seconds: still opaque, partly faded, finished.
  hw.StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_GT(Y(), 0);
  hw.StepSeconds(1.0f);
  EXPECT_LT(Alpha(), 1);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LE(toast->HoveringTextShadowWithAlpha->color().a, 0.35f + 1e-4f);
  hw.StepSeconds(0.8f);
  EXPECT_FALSE(toast->IsRunning());
  EXPECT_FALSE(toast->ParentCanvas->Enabled());
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FLOAT_EQ(Y(), toast->TargetPosition.y);
}

TEST_F(ToastTest, SecondToastReplacesTheFirstAndRunsItsFullTime) {
  toast->PlayAnimation("first");
  hw.StepSeconds(2.0f);
  // The first toast is 2 seconds old here. The second is still running 2.3 seconds later and over
  // after 2.8, so it does not inherit the time already spent.
  toast->ShowWithReplaceParam("{[i]} GEMS", "40");
  EXPECT_EQ(toast->HoveringText->text(), "40 GEMS");
  hw.Step();
  EXPECT_LT(Y(), 0.2f * toast->TargetPosition.y) << "starts again from the start position";
  EXPECT_FLOAT_EQ(Alpha(), 1);
  hw.StepSeconds(2.2f);
  EXPECT_TRUE(toast->IsRunning());
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(toast->IsRunning());
}

TEST_F(ToastTest, UnknownTermShowsItselfAndConfettiPlaysAndStops) {
  // The parameter is dropped, as an unknown term has no place for it.
  toast->ShowWithTerm("NO SUCH TERM", "1");
  EXPECT_EQ(toast->HoveringText->text(), "NO SUCH TERM");
  auto* confetti = UiLocator::GetUi<ConfettiUiController>();
  ASSERT_NE(confetti, nullptr);
  hw.Step();
  confetti->Play();
  confetti->Stop();
}

}  // namespace
}  // namespace pruxa::test
