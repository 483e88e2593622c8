/*
 * Checks the fades of UiController on a bare screen: its canvas switch, its alpha and when it
 * accepts input. Tests start a show or hide, look part way through and again after the end. The
 * main rule is that a new fade kills the running one together with its closing steps, so the last
 * call decides the final state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/base/UiController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// Adds nothing of its own, so what is tested is the base class behaviour.
class FadeScreen : public UiController {
  ENGINE_TYPE(FadeScreen)
};

class FadeTest : public ::testing::Test {
 protected:
  FadeTest() {
    engine::GameObject* go = engine::GameObject::CreateUi("Screen");
    canvas = go->AddComponent<engine::Canvas>();
    group = go->AddComponent<engine::CanvasGroup>();
    screen = go->AddComponent<FadeScreen>();
    // With 0.05 s frames, 0.2 s is four frames and falls inside a fade, while 0.5 s is past its
    // end.
    hw.SetFrameTime(0.05f);
  }
  engine::test::HeadlessWorld hw;
  engine::Canvas* canvas;
  engine::CanvasGroup* group;
  FadeScreen* screen;
};

TEST_F(FadeTest, CreatedHiddenAndShownInteractableOnlyAtTheEnd) {
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_EQ(group->Alpha(), 0);
  // Cleared by hand so that the true at the end can come from the show alone.
  group->SetInteractable(false);
  screen->Show();
  EXPECT_TRUE(canvas->Enabled());
  hw.StepSeconds(0.2f);
  EXPECT_GT(group->Alpha(), 0);
  EXPECT_LT(group->Alpha(), 1);
  EXPECT_FALSE(group->Interactable());
  hw.StepSeconds(0.3f);
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_TRUE(group->Interactable());
}

TEST_F(FadeTest, ShowDuringHideKillsTheHideAndRisesFromTheCurrentAlpha) {
  screen->ShowInstant();
  group->SetInteractable(true);
  screen->Hide();
  EXPECT_FALSE(group->Interactable()) << "a hide takes interaction away at once";
  hw.StepSeconds(0.2f);
  float mid = group->Alpha();
  ASSERT_GT(mid, 0);
  ASSERT_LT(mid, 1);
  screen->Show();
  hw.Step();
  // Compared with the alpha before the second show: a fade restarting from 0 would fall below it.
  EXPECT_GE(group->Alpha(), mid);
  // Long enough for the killed hide to have ended too, had it still been running.
  hw.StepSeconds(0.5f);
  EXPECT_TRUE(canvas->Enabled()) << "the interrupted hide never switches the canvas off";
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_TRUE(group->Interactable());
}

TEST_F(FadeTest, HideDuringShowEndsHiddenAndNotInteractable) {
  group->SetInteractable(false);
  screen->Show();
  hw.StepSeconds(0.2f);
  screen->Hide();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_FALSE(group->Interactable()) << "the killed show never made it interactable";
}

TEST_F(FadeTest, ShowWithCompletionRunsItBeforeInteraction) {
  group->SetInteractable(false);
  std::vector<bool> seen;
  // Records the flag as the callback sees it; the size check then proves it ran once.
  screen->Show([&] { seen.push_back(group->Interactable()); });
  hw.StepSeconds(0.5f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0]);
  EXPECT_TRUE(group->Interactable());
}

TEST_F(FadeTest, ClosedButtonFadesInFromZeroWhenOpenedAgain) {
  engine::GameObject* go = engine::GameObject::CreateUi("Button", screen->transform());
  auto* buttonGroup = go->AddComponent<engine::CanvasGroup>();
  auto* button = go->AddComponent<engine::Button>();
  screen->OpenButtonWithFade(*button, false);
  EXPECT_EQ(buttonGroup->Alpha(), 0);
  // Closes the button by hand; opening it with true must activate it again as well as fade it in.
  go->SetActive(false);
  screen->OpenButtonWithFade(*button, true);
  EXPECT_TRUE(go->ActiveSelf());
  hw.StepSeconds(0.25f);
  EXPECT_GT(buttonGroup->Alpha(), 0);
  EXPECT_LT(buttonGroup->Alpha(), 1);
  hw.StepSeconds(0.3f);
  EXPECT_EQ(buttonGroup->Alpha(), 1);
}

}  // namespace
}  // namespace pruxa::test
