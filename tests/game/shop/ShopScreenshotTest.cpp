// The shop's SKIN page opened from the main menu of the assembled game scene, in Chinese and in English: the
// picture is saved and must hold the cards of the grid and the section tabs' labels.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/services/AdManager.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"

namespace pruxa::test {
namespace {

class ShopScreenshot : public engine::test::XvfbWindowTest {
 protected:
  void ShowSkinPage(const char* language, const std::string& name);
};

// The cards' light pink-grey and white faces.
bool CardFace(const engine::Color32& c) { return c.r > 215 && c.g > 205 && c.b > 215; }
// The tabs' white labels on their green and pink buttons.
bool White(const engine::Color32& c) { return c.r > 240 && c.g > 240 && c.b > 240; }

void ShopScreenshot::ShowSkinPage(const char* language, const std::string& name) {
  engine::Localization::SetCurrentLanguage(language);
  BuildGameWorld(hw.world());
  hw.Step();
  IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
  ASSERT_TRUE(intro && intro->ModelsPageButton);
  intro->ModelsPageButton->onClick.Raise();
  hw.StepSeconds(1.0f);  // past the fade and the tab tweens
  ASSERT_TRUE(UiLocator::GetUi<ModelsPageUiProvider>()->IsShown());
  const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), name);
  ASSERT_GT(shot.w, 0);
  // The grid's two rows of cards (y up: 70..730) and the section tabs above it (750..870).
  EXPECT_GT(shot.Count(40, 70, 1040, 730, CardFace), 20000) << "no cards on the grid";
  EXPECT_GT(shot.Count(40, 750, 1040, 870, White), 150) << "no labels on the section tabs";
}

// The HEELS page, a gem section: under its cards the bar's pink random-unlock and green watch-ad buttons with
// their white labels.
TEST_F(ShopScreenshot, RegularPageWithItsBar) {
  engine::Localization::SetCurrentLanguage("English");
  BuildGameWorld(hw.world());
  hw.Step();
  UiLocator::GetUi<IntroUiController>()->ModelsPageButton->onClick.Raise();
  hw.StepSeconds(1.0f);
  ShopManager* shop = ShopManager::Instance.Get();
  for (const auto& ref : shop->PageButtons()->Buttons())
    if (ref && ref->GetShopPageId() == ItemType::HEELS) ref->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
  hw.StepSeconds(1.0f);
  ASSERT_EQ(shop->ShownSection()->SectionGridOfferType, SectionGridOfferType::REGULAR);
  const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "shop-heels-bar");
  ASSERT_GT(shot.w, 0);
  const auto pink = [](const engine::Color32& c) { return c.r > 200 && c.g < 120 && c.b > 100 && c.b < 190; };
  const auto green = [](const engine::Color32& c) { return c.g > 150 && c.r < 120 && c.b < 140; };
  // The bar's row (y up): 2..86.
  EXPECT_GT(shot.Count(40, 2, 540, 86, pink), 8000) << "no random-unlock button";
  EXPECT_GT(shot.Count(560, 2, 1040, 86, green), 6000) << "no watch-ad button";
  EXPECT_GT(shot.Count(40, 2, 1040, 86, White), 800) << "no labels on the bar";
  EXPECT_GT(shot.Count(40, 140, 1040, 790, CardFace), 20000) << "no cards on the grid";
}

// With the banner on, the shop's container gives it the bottom strip: the bar sits on the banner's backdrop.
TEST_F(ShopScreenshot, TheBarMakesRoomForTheBanner) {
  engine::Localization::SetCurrentLanguage("English");
  BuildGameWorld(hw.world());
  hw.Step();
  UiLocator::GetUi<IntroUiController>()->ModelsPageButton->onClick.Raise();
  hw.StepSeconds(1.0f);
  for (const auto& ref : ShopManager::Instance->PageButtons()->Buttons())
    if (ref && ref->GetShopPageId() == ItemType::HEELS) ref->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
  AdManager::OnBrelkAdsAdLoadedEvent("banner", 0);
  hw.StepSeconds(1.0f);
  const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "shop-heels-banner");
  ASSERT_GT(shot.w, 0);
  const auto dark = [](const engine::Color32& c) { return c.r < 130 && c.g < 100 && c.b < 120 && c.r > c.g; };
  const auto pink = [](const engine::Color32& c) { return c.r > 200 && c.g < 120 && c.b > 100 && c.b < 190; };
  EXPECT_GT(shot.Count(40, 10, 1040, 160, dark), 50000) << "no banner backdrop along the bottom";
  EXPECT_GT(shot.Count(40, 177, 540, 261, pink), 8000) << "the random-unlock button is not above the banner";
}

TEST_F(ShopScreenshot, SkinPageInChinese) { ShowSkinPage("Chinese", "shop-skin-zh"); }
TEST_F(ShopScreenshot, SkinPageInEnglish) { ShowSkinPage("English", "shop-skin-en"); }

}  // namespace
}  // namespace pruxa::test
