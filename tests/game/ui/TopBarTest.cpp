/*
 * Checks the counters, level box, right padding and quality notice of the top bar in a headless
 * world. The fixture registers the UI content, builds the locator and steps one frame, so a test
 * begins with a bar that has already run. The tests then call the bar or its total counter
 * directly, or raise the gem event, and step simulated time in 0.05 s frames to watch counts, icon
 * bounces and timers move on.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "game/content/UiContent.h"
#include "game/core/GemManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

class TopBarTest : public ::testing::Test {
 protected:
  TopBarTest() {
    engine::Localization::SetCurrentLanguage("English");
    RegisterUiContent();
    BuildUiLocator();
    bar = UiLocator::GetUi<TopBarUiController>();
    hw.SetFrameTime(0.05f);
    hw.Step();
  }
  TopBarResourceItem& Total() { return *bar->TotalGemResource; }
  int Padding() { return bar->horizontalLayoutGroup->Padding().right; }

  engine::test::HeadlessWorld hw;
  TopBarUiController* bar = nullptr;
};

TEST_F(TopBarTest, VisibleFromCreationWithTheLevelBoxOff) {
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetCanvas()->Enabled());
  EXPECT_EQ(bar->GetCanvasGroup()->Alpha(), 1);
  EXPECT_FALSE(bar->LevelText->transform()->Parent()->gameObject()->ActiveSelf());
  EXPECT_FALSE(bar->QualityNotif->ActiveSelf());
  EXPECT_EQ(Total().ShownAmount(), GemManager::GetGemCount());
}

// A case with atOnce set expects the new amount before any frame has run.
struct CountCase {
  int from, to;
  bool atOnce;
};

class TopBarCountUp : public TopBarTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TopBarCountUp, RisesAboveOneCountUpOverHalfASecond) {
  Total().SetAmount(GetParam().from);
  // The wait outlasts the half-second count, so the starting amount has settled before the change
  // under test.
  hw.StepSeconds(0.6f);
  ASSERT_EQ(Total().ShownAmount(), GetParam().from);
  Total().SetAmount(GetParam().to);
  if (GetParam().atOnce) {
    EXPECT_EQ(Total().ShownAmount(), GetParam().to);
  } else {
    // The two waits add up to 0.55 s, just past the end of the count. The middle reading must lie
    // strictly between both amounts.
    hw.StepSeconds(0.25f);
    int mid = Total().ShownAmount();
    EXPECT_GT(mid, GetParam().from);
    EXPECT_LT(mid, GetParam().to);
    hw.StepSeconds(0.3f);
    EXPECT_EQ(Total().ShownAmount(), GetParam().to);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TopBarCountUp,
                         ::testing::Values(CountCase{10, 11, true}, CountCase{10, 10, true}, CountCase{10, 3, true},
                                           CountCase{10, 110, false}, CountCase{0, 1000, false}));

TEST_F(TopBarTest, NewAmountDuringACountFinishesItFirst) {
  Total().SetAmount(0);
  Total().SetAmount(100);
  hw.StepSeconds(0.2f);
  ASSERT_LT(Total().ShownAmount(), 100);
  Total().SetAmount(101);
  EXPECT_EQ(Total().ShownAmount(), 101) << "completed to 100, then a rise of one";
  // The wait is longer than a whole count, so a leftover of the first one would show by
  // overwriting 101.
  hw.StepSeconds(0.6f);
  EXPECT_EQ(Total().ShownAmount(), 101);
}

TEST_F(TopBarTest, SingleGemStillBouncesTheIcon) {
  Total().SetAmount(5);
  // The amount goes in through the event, which shows that the counter listens to it.
  GemManager::OnGemChanged.Raise(6);
  EXPECT_EQ(Total().ShownAmount(), 6);
  hw.StepSeconds(0.15f);
  EXPECT_GT(Total().Resource->LocalScale().x, 1.1f);
  hw.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Total().Resource->LocalScale().x, 1.0f);
}

TEST_F(TopBarTest, RightPaddingGrowsPerStartAndResets) {
  EXPECT_EQ(Padding(), 24);
  // Calls add up: 24 + 93 = 117, then 117 + 93 = 210. The reset goes straight back to 24 instead
  // of taking off one 93.
  bar->SetInGameResources(true);
  EXPECT_EQ(Padding(), 117);
  bar->SetInGameResources(true);
  EXPECT_EQ(Padding(), 210);
  bar->ShowTotalResources();
  EXPECT_EQ(Padding(), 24);
}

TEST_F(TopBarTest, LevelBoxFitsItsTextOneFrameLater) {
  bar->SetLevelTextActivity(true);
  bar->SetLevelText();
  EXPECT_EQ(bar->LevelText->text(), "LEVEL 1");
  // Read before the step, because the box takes its new width only in the following frame.
  float before = bar->LevelTextRect->SizeDelta().x;
  hw.Step();
  float width = bar->LevelText->PreferredWidth() + bar->SizeOffset;
  EXPECT_FLOAT_EQ(bar->LevelTextRect->SizeDelta().x, width);
  EXPECT_NE(before, width);
  bar->SetLevelText("paris");
  EXPECT_EQ(bar->LevelText->text(), "PARIS");
}

TEST_F(TopBarTest, QualityNoticeRestartsAndEndsInRealTime) {
  // The second call comes at 0.7 s. The notice is still on at 1.4 s, 0.7 s after the restart, and
  // off at 1.8 s, 1.1 s after it.
  bar->SetQualityNotif();
  hw.StepSeconds(0.7f);
  bar->SetQualityNotif();
  hw.StepSeconds(0.7f);
  EXPECT_TRUE(bar->QualityNotif->ActiveSelf()) << "restarted";
  hw.StepSeconds(0.4f);
  EXPECT_FALSE(bar->QualityNotif->ActiveSelf());
}

}  // namespace
}  // namespace pruxa::test
