// The drag hint over level 1 and the progress bar switched on, in a real window under a private X server,
// checked by regions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/InputRecording.h"
#include "engine/core/Screen.h"
#include "engine/window/TtfFonts.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/ui/hints/HoldAndDragTutorial.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// Given in logical units so that the same numbers hold for a window of any size. Row 0 of a
// capture is the bottom one, so y needs scaling but no flip.
struct Region {
  float x0, y0, x1, y1;  // in the 1080x1920 logical screen, y up
};

// Adds pixel counts over a region to a capture. The tests compare these counts with a share of the
// region, or with another shot of the same world, and so need no stored reference picture.
struct Shot : engine::test::Capture {
  // Calls fn with the index into pixels for each point of the region. Edges are scaled and cut to
  // whole pixels, and the far edge is left out: in a window 540 wide, 110 to 970 covers columns 55
  // to 484. Nothing is clamped, so a region must lie inside the screen.
  template <class Fn>
  void Each(Region r, Fn fn) const {
    for (int py = static_cast<int>(r.y0 * h / 1920); py < static_cast<int>(r.y1 * h / 1920); ++py)
      for (int px = static_cast<int>(r.x0 * w / 1080); px < static_cast<int>(r.x1 * w / 1080); ++px)
        fn(static_cast<size_t>(py) * w + px);
  }
  // Counts a pixel when red, green or blue differs at all, even by 1. The index comes from this
  // shot's size and is used on both, so the two must be the same size; the tests assert equal
  // widths first.
  int Differing(const Shot& o, Region r) const {
    int n = 0;
    Each(r, [&](size_t i) {
      const auto &a = pixels[i], &b = o.pixels[i];
      n += a.r != b.r || a.g != b.g || a.b != b.b;
    });
    return n;
  }
  // Every channel must be above 235, which lets in slightly blended white but not bright colours:
  // 255, 255, 200 is not counted.
  int White(Region r) const {
    int n = 0;
    Each(r, [&](size_t i) { n += pixels[i].r > 235 && pixels[i].g > 235 && pixels[i].b > 235; });
    return n;
  }
  // Walks the same loop as the other counts, so the shares the tests work out fit the real number
  // of pixels after rounding.
  int Count(Region r) const {
    int n = 0;
    Each(r, [&](size_t) { ++n; });
    return n;
  }
  // Packs the three channels into one number, so 255, 128, 0 becomes 0xFF8000, and lets the set
  // drop repeats. A flat area gives 1; text or a picture over it gives more through its own and
  // its blended edge colours.
  size_t Colours(Region r) const {
    std::set<uint32_t> seen;
    Each(r, [&](size_t i) {
      const auto& c = pixels[i];
      seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    });
    return seen.size();
  }
};

// Shot declares no constructor, so the braces hand the capture straight to its base part.
Shot Take(engine::Window& window, engine::World& world, const std::string& name) {
  return Shot{engine::test::CaptureView(window, world, name)};
}

TEST(InterfaceScreenshot, TheDragHintOverLevelOne) {
  // Declared first so that it is destroyed last: the window and the world are gone before the X
  // server they drew to.
  engine::test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  engine::test::HeadlessWorld hw;
  std::string why;
  auto window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;

  BuildGameWorld(hw.world());
  hw.Step();
  HoldAndDragTutorial* hand = HoldAndDragTutorial::Instance.Get();
  ASSERT_NE(hand, nullptr);
  // Short enough to stay inside the hint's delay, so this picture is the same scene without the
  // hand.
  hw.StepSeconds(0.3f);
  const Shot before = Take(*window, hw.world(), "drag-hint-before");
  hw.StepSeconds(hand->TutorialDelayTime + 0.5f);
  ASSERT_TRUE(hand->IsEnable);
  const Shot shown = Take(*window, hw.world(), "drag-hint-level1");
  ASSERT_GT(shown.w, 0);
  // Differing uses one index for both pictures, so they must be equally wide.
  ASSERT_EQ(shown.w, before.w);
  // The ring where the drag has got to (screen pixels to the logical screen), the hand under it.
  const engine::Vector3 at = hand->Circle->Parent()->Position();
  // The position is in screen pixels while regions are in logical units. On a screen 540 wide, an
  // x of 270 becomes 540, the middle.
  const float gx = at.x * 1080 / engine::Screen::Width(), gy = at.y * 1920 / engine::Screen::Height();
  // 30% of 1920 is 576, so anything from 574 to 578 passes.
  EXPECT_NEAR(gy, 1920 * 0.3f, 2) << "the drag runs 30% up the screen";
  // A box 160 wide and 230 high that follows the drag. It reaches 160 down but only 70 up, because
  // the hand hangs below the ring.
  const Region ring{gx - 80, gy - 160, gx + 80, gy + 70};
  EXPECT_GT(shown.Differing(before, ring), shown.Count(ring) / 8) << "no hand drawn";
  EXPECT_GT(shown.White(ring), before.White(ring)) << "the hand is white";
}

TEST(InterfaceScreenshot, TheProgressBarSwitchedOn) {
  engine::test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  engine::test::HeadlessWorld hw;
  std::string why;
  auto window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;

  // One key and one value, matched by position. The document is stored before the world is built,
  // so the bar comes up already switched on.
  nlohmann::json doc = {{"tag", "t1"},
                        {"data",
                         {{"keys", {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::PROGRESS_BAR_ACTIVE, true)}},
                          {"values", {"true"}}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
  BuildGameWorld(hw.world());
  hw.Step();
  auto* bar = UiLocator::GetUi<ProgressBarUiController>();
  ASSERT_TRUE(bar && bar->IsShown());
  hw.StepSeconds(0.5f);
  const Shot on = Take(*window, hw.world(), "progress-bar-on");
  // Hidden without a fade and given two steps, so the second picture is the same scene with only
  // the bar gone.
  bar->HideInstant();
  hw.Step(2);
  const Shot off = Take(*window, hw.world(), "progress-bar-off");
  ASSERT_GT(on.w, 0);
  ASSERT_EQ(on.w, off.w);
  // The band 265 under the top; five slots 150 apart, each a disc with its number.
  const Region band{110, 1565, 970, 1745};
  EXPECT_GT(on.Differing(off, band), on.Count(band) / 2) << "no bar drawn";
  for (int i = 0; i < 5; ++i) {
    // Inside the slot's disc: its colour alone would be a blank slot; the number adds its own.
    const float cx = 540 + (i - 2) * 150.0f;
    // A 70 by 70 box around the slot's middle. The slots are centred at 240, 390, 540, 690 and
    // 840, and the box is small enough to stay within the disc.
    const Region slot{cx - 35, 1620, cx + 35, 1690};
    EXPECT_GT(on.Colours(slot), 2u) << "slot " << i << " is a blank disc";
  }
  // Offer levels show icons in their slots: the heel, the pet, the jewel and the campaign bonus.
  ProgressBarManager& manager = *ProgressBarManager::Instance;
  // One label and four icons fill the five slots in order, so slot 0 keeps its number and slots 1
  // to 4 get the pictures.
  std::vector<ProgressBarSlotData> data = {
      ProgressBarSlotData::Label("1", manager._currentColor, ProgressBarSlotState::Current, nullptr)};
  for (engine::Sprite* icon : {manager._heelSprite.Get(), manager._petSprite.Get(), manager._jewelSprite.Get(),
                               manager._directSalesBonus.Get()})
    data.push_back(ProgressBarSlotData::Icon(icon, manager._nextColor, ProgressBarSlotState::Next, nullptr, false));
  bar->UpdateProgressBarData(data);
  // Needed because the bar was hidden for the picture above; new data alone is not relied on to
  // bring it back.
  bar->Show();
  hw.StepSeconds(0.5f);
  const Shot icons = Take(*window, hw.world(), "progress-bar-icons");
  // Starts at 1 because slot 0 still shows its "1". The others are compared with the first
  // picture, where they held numbers, and at least a tenth of the box must have changed.
  for (int i = 1; i < 5; ++i) {
    const float cx = 540 + (i - 2) * 150.0f;
    const Region slot{cx - 35, 1620, cx + 35, 1690};
    EXPECT_GT(icons.Differing(on, slot), icons.Count(slot) / 10) << "slot " << i << " shows no icon";
  }
  // These tests have no fixture to tidy up after them, so the shared config is cleared by hand for
  // the next one.
  RemoteConfig::GetInstance().Clear();
}

// Level 1 won by its recording with the simplified switch on: the room layout's title band at the top, the bar
// at its level-end place under it, the dial and the buttons; no dimmed panel.
TEST(InterfaceScreenshot, TheSimplifiedWinAfterLevelOne) {
  engine::test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  engine::test::HeadlessWorld hw;
  std::string why;
  auto window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;

  auto key = [](RemoteKey k) { return RemoteConfigUtility::GetInstance().GetQuilmKey(k, true); };
  nlohmann::json doc = {{"tag", "t1"},
                        {"data",
                         {{"keys", {key(RemoteKey::IS_V2_SIMPLIFIED), key(RemoteKey::PROGRESS_BAR_ACTIVE)}},
                          {"values", {"true", "true"}}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
  std::ifstream in(std::string(PRUXA_SOURCE_DIR) + "/tests/data/level1-to-win.jsonl", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Installed before the world is built so that the recording and the level start together.
  engine::Input::SetReplay(std::make_shared<engine::InputReplay>(engine::InputRecording::Read(text.str(), nullptr)));
  BuildGameWorld(hw.world());
  hw.Step();
  WinUiController* win = nullptr;
  // The condition looks the win screen up again on each try and leaves it in win, which the lines
  // after the wait go on to use.
  const bool won = hw.StepUntil(
      [&] {
        win = UiLocator::Instance->gameObject()->GetComponentInChildren<WinUiController>(true);
        return win && win->IsShown();
      },
      40 * 60);
  // Taken out before the check on won, because a failed ASSERT returns at once and would leave the
  // replay in place for the next test.
  engine::Input::SetReplay(nullptr);
  ASSERT_TRUE(won);
  hw.StepSeconds(1.0f);
  // The dial's pointer is stopped and set to a fixed angle, so the picture doesn't depend on where
  // its swing happened to be.
  win->MiniGame->IndicatorPause();
  win->MiniGame->SetAngle(0);
  hw.Step(2);
  const Shot shot = Take(*window, hw.world(), "simplified-win");
  // Cleared as soon as the picture is taken, since the ASSERT after it could end the test early.
  RemoteConfig::GetInstance().Clear();
  ASSERT_GT(shot.w, 0);
  const Region title{100, 1660, 980, 1740}, bar{120, 1350, 960, 1500}, claim{200, 425, 880, 595};
  EXPECT_GT(shot.White(title), shot.Count(title) / 20) << "no title on the band";
  // A plain background would give few colours; the bar's discs, numbers and blended edges must
  // bring more than 20. The claim region needs only a second colour to show that something is
  // drawn there.
  EXPECT_GT(shot.Colours(bar), 20u) << "no progress bar at the level end";
  EXPECT_GT(shot.Colours(claim), 1u) << "no claim button";
}

}  // namespace
}  // namespace pruxa::test
