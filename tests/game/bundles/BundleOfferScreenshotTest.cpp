// The bundle offer in Chinese on the assembled game scene, in its default and its rewarded view: a queue offer
// due as the player opens the shop from the main menu. The pictures are saved; they must hold the model in her
// showcase, the pack's texts on the band and the view's own row.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/bundles/BundleOfferDataStore.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/offers/BundleOfferUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"

namespace pruxa::test {
namespace {

class BundleOfferScreenshot : public engine::test::XvfbWindowTest {
 protected:
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  engine::test::Capture ShowOffer(bool rewarded, const char* head, const char* queue, const std::string& name);
};

bool White(const engine::Color32& c) { return c.r > 235 && c.g > 235 && c.b > 235; }
// Anything but the screen's dark plum backdrop.
bool NotBackdrop(const engine::Color32& c) { return c.r > 90 || c.g > 60 || c.b > 90; }
// The gem row's light panel.
bool Light(const engine::Color32& c) { return c.r > 200 && c.g > 190 && c.b > 200; }
bool Green(const engine::Color32& c) { return c.g > 150 && c.r < 120 && c.b < 140; }

engine::test::Capture BundleOfferScreenshot::ShowOffer(bool rewarded, const char* head, const char* queue,
                                                       const std::string& name) {
  engine::Localization::SetCurrentLanguage("Chinese");
  const nlohmann::json keys = {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::IAP_WITH_REWARDED, true)};
  RemoteConfig::GetInstance().Init(
      nlohmann::json{{"data", {{"keys", keys}, {"values", {rewarded ? "true" : "false"}}}}}.dump(), "test");
  // Three levels are counted towards the head, so it is due at the next opening of the shop.
  VurnPrefAdapter::SetString(BundleOfferDataStore::BundleOfferPrefName,
                             nlohmann::json{{"bundleOfferCounter", 3},
                                            {"list", {{{"id", head}, {"queueId", queue}, {"unlockLevelCount", 3}}}}}
                                 .dump());
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 3);  // three levels were won
  BuildGameWorld(hw.world());
  hw.Step();
  IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
  EXPECT_TRUE(intro && intro->ModelsPageButton);
  if (!intro || !intro->ModelsPageButton) return {};
  intro->ModelsPageButton->onClick.Raise();
  hw.StepSeconds(2.4f);  // past the fade, the close button's delay and the first steps of her script
  BundleOfferUiController* offer = UiLocator::GetUi<BundleOfferUiController>();
  EXPECT_TRUE(offer && offer->IsShown());
  return engine::test::CaptureView(*window, hw.world(), name);
}

TEST_F(BundleOfferScreenshot, DefaultViewInChinese) {
  const engine::test::Capture shot = ShowOffer(false, "bob_pack_1", "bob", "bundle-offer-default-zh");
  ASSERT_GT(shot.w, 0);
  // The showcase picture in the middle, the band's white texts at the top, the gem row below.
  EXPECT_GT(shot.Count(200, 500, 880, 1400, NotBackdrop), 80000) << "no showcase";
  EXPECT_GT(shot.Count(60, 1600, 1020, 1900, White), 3000) << "no texts on the band";
  EXPECT_GT(shot.Count(200, 180, 880, 300, Light), 10000) << "no gem row";
}

TEST_F(BundleOfferScreenshot, RewardedViewInChinese) {
  const engine::test::Capture shot = ShowOffer(true, "swan_pack_1", "swan", "bundle-offer-rewarded-zh");
  ASSERT_GT(shot.w, 0);
  EXPECT_GT(shot.Count(200, 500, 880, 1400, NotBackdrop), 80000) << "no showcase";
  EXPECT_GT(shot.Count(200, 110, 880, 280, Green), 10000) << "no ad button";
}

}  // namespace
}  // namespace pruxa::test
