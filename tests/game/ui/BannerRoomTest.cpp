// The screens' fit on the assembled game scene: canvases scale by width on phones of every aspect, the shop's
// container gives the banner its strip while it shows and takes it back after, and the screens' buttons carry
// the press animation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/services/AdManager.h"
#include "game/services/ButtonAnimator.h"
#include "game/services/CanvasContainerResizerManager.h"
#include "game/services/ads/BannerController.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopButtonBarController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroShared.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// Screen-space bottom and top of a UI object (pixels, y up).
struct Span {
  // With y pointing up, top is the larger value, and top - bottom is the height in pixels.
  float bottom, top;
};
Span SpanOf(engine::Transform* t) {
  // Corner 0 is at the bottom left and corner 1 at the top left, so their y values give the two
  // edges. The cast requires the transform to belong to a UI object.
  const auto corners = static_cast<engine::RectTransform*>(t)->GetWorldCorners();
  return {corners[0].y, corners[1].y};
}

TEST(BannerRoom, TheShopsBarClearsTheBannerOnEveryPhoneAspectAndComesBackAfter) {
  const struct {
    const char* name;
    int w, h;
    bool fits;  // a layout 1920 units tall at the screen's width: a 3:4 screen cuts its ends off
  } screens[] = {
      {"9:16", 1080, 1920, true}, {"9:16 small", 720, 1280, true}, {"9:19.5", 1080, 2340, true},
      {"9:21", 1080, 2520, true}, {"3:4", 1536, 2048, false},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    // Each screen gets a new world, so a banner shown in one round cannot affect the next.
    engine::test::HeadlessWorld hw;
    // The size is set before the scene is built, so the canvases start out with this screen's
    // width.
    engine::Screen::SetSize(screen.w, screen.h);
    BuildGameWorld(hw.world());
    hw.Step();
    // Every canvas the screens and the banner draw on scales by width (no device here is a tablet).
    for (const engine::GameObject* root : {UiLocator::Instance->gameObject(), BannerController::Instance->gameObject()}) {
      const auto* scaler = root->GetComponent<engine::CanvasScaler>();
      ASSERT_NE(scaler, nullptr);
      EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.0f) << root->Name();
      // The scale is the width over the design width of 1080: 720 gives 0.667 and 1536 gives
      // 1.422. At 1.422 the 2048 pixel high screen has room for only 1440 units, fewer than the
      // 1920 of the layout, which is why the 3:4 case does not count as fitting.
      EXPECT_NEAR(scaler->Factor(), static_cast<float>(screen.w) / 1080.0f, 1e-4f) << root->Name();
    }
    // Raising the click handler directly opens the page without a pointer. The half second after
    // it lets the page settle before positions are measured.
    UiLocator::GetUi<IntroUiController>()->ModelsPageButton->onClick.Raise();
    hw.StepSeconds(0.5f);
    engine::Transform* bar = ShopManager::Instance->SectionGrid->ButtonBarController->transform();
    engine::Transform* tabs = ShopManager::Instance->PageButtons()->transform();
    // Both spans must be taken before the banner loads, because the later checks compare against
    // them.
    const Span before = SpanOf(bar), tabsBefore = SpanOf(tabs);
    if (screen.fits) {
      EXPECT_GE(before.bottom, 0.0f) << "the bar is on screen";
    }

    // The load event is raised by hand in place of an ad service; it is what makes the banner
    // show.
    AdManager::OnBrelkAdsAdLoadedEvent("banner", 0);
    hw.StepSeconds(1.0f);  // past the banner's fade
    ASSERT_TRUE(CanvasContainerResizerManager::Instance->BannerEnabled());
    const Span banner = SpanOf(BannerController::Instance->BannerBackground.Get());
    EXPECT_NEAR(banner.bottom, 0.0f, 1.0f);
    const Span shown = SpanOf(bar);
    if (screen.fits) {
      // Half a pixel of tolerance allows for rounding in the scaled layout.
      EXPECT_GE(shown.bottom, banner.top - 0.5f) << "the banner covers the bar";
    }
    if (screen.fits) {
      // The bar must rise by the banner's full height, so the gap below it stays as it was.
      // Clearing the banner alone would also pass with too large a lift.
      EXPECT_NEAR(shown.bottom - before.bottom, banner.top - banner.bottom, 1.0f) << "lifted by the banner's strip";
    }
    // Room is taken from the bottom only: the tabs at the top must not move while the bar does.
    EXPECT_NEAR(SpanOf(tabs).top, tabsBefore.top, 0.5f) << "the tabs stay under the top edge";

    // A failed load after a successful one has to hide the banner and undo the lift, bringing the
    // bar back to its first position.
    AdManager::OnBrelkAdsAdFailedEvent("banner", "gate closed");
    hw.StepSeconds(1.0f);
    EXPECT_NEAR(SpanOf(bar).bottom, before.bottom, 0.5f) << "the room is given back";
  }
}

TEST(BannerRoom, TheMenuHintRisesOverTheBanner) {
  // These are the shortest and the tallest of the phone screens at a width of 1080, so the hint is
  // checked at both ends of the range.
  for (const int height : {1920, 2520}) {
    SCOPED_TRACE(height);
    engine::test::HeadlessWorld hw;
    engine::Screen::SetSize(1080, height);
    BuildGameWorld(hw.world());
    hw.Step();
    // The search includes inactive children, so the view is found whether or not it is showing.
    engine::Transform* hint = UiLocator::GetUi<IntroUiController>()->gameObject()->GetComponentInChildren<IntroShared>(true)->TutorialView->transform();
    const Span before = SpanOf(hint);
    AdManager::OnBrelkAdsAdLoadedEvent("banner", 0);
    hw.StepSeconds(1.0f);
    const Span banner = SpanOf(BannerController::Instance->BannerBackground.Get());
    // Guards the test itself: if the hint already sat above the banner, the check after this one
    // would pass without any lift.
    EXPECT_LT(before.bottom, banner.top) << "without room the banner would cover the hint";
    EXPECT_GE(SpanOf(hint).bottom, banner.top);
  }
}

TEST(BannerRoom, AScreensButtonShrinksWhileHeldAndBouncesBack) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  UiLocator::GetUi<IntroUiController>()->ModelsPageButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  // The page is found by its item type instead of its place in the list, and empty references are
  // skipped.
  for (const auto& ref : ShopManager::Instance->PageButtons()->Buttons())
    if (ref && ref->GetShopPageId() == ItemType::HEELS) ref->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
  hw.StepSeconds(0.5f);  // a gem section: the bar has its buttons
  ShopButtonBarController* bar = ShopManager::Instance->SectionGrid->ButtonBarController.Get();
  engine::Button* watch = bar->WatchAdButton.Get();
  // Without the animator the scale would stay at 1, so the test stops here with a clearer failure.
  ASSERT_NE(watch->gameObject()->GetComponent<ButtonAnimator>(), nullptr);
  const auto corners = static_cast<engine::RectTransform*>(watch->transform())->GetWorldCorners();
  // Corners 0 and 2 are diagonally opposite, so their average is the middle of the button.
  const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // The press goes in as pointer input at a screen position, not as a direct call, so the whole
  // path from the input to the animator is exercised.
  engine::Input::InjectPointer(engine::PointerType::Down, centre);
  hw.StepSeconds(0.3f);
  EXPECT_NEAR(watch->transform()->LocalScale().x, 0.96f, 1e-3f) << "held";
  engine::Input::InjectPointer(engine::PointerType::Up, centre);
  // One step of its own for the release, so that the 0.1 s is counted after it.
  hw.Step();
  hw.StepSeconds(0.1f);
  // The bound lies above the held 0.96 and leaves room for where in the bounce the frame falls;
  // the exact resting size is checked 0.3 s later.
  EXPECT_GT(watch->transform()->LocalScale().x, 0.99f) << "bouncing past its size";
  hw.StepSeconds(0.3f);
  EXPECT_NEAR(watch->transform()->LocalScale().x, 1.0f, 1e-4f) << "back at rest";
}

}  // namespace
}  // namespace pruxa::test
