// The Halloween campaign on the assembled game scene: the menu's bonus button opens the campaign's own city in
// its skin, a finished video starts it, it is played to the podium with its ground and reports, and the button is
// gone for good; and the campaign's offer, chest and menu looks drawn in a window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/content/SpriteContent.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/economy/directsales/DirectSalesObjectGroupController.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/levelend/WinUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/FashionWeekOfferUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/support/game/LevelBot.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::Vector2;

// Builds the document that RemoteConfig reads: two parallel arrays, where the value at an index
// belongs to the key at the same index. Both pushes must therefore stay together. Keys go in under
// the name GetQuilmKey returns, not the enum's own name.
void StoreRemote(const std::vector<std::pair<RemoteKey, std::string>>& versioned) {
  nlohmann::json doc = {{"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const auto& [key, value] : versioned) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// Counts the campaign reports for one screen. Searching backwards from position 0 makes rfind a
// test for the start of the string, while the Ui part may stand anywhere. That part is a substring
// match, so asking for "BonusLevel" would count both "BonusLevelStarted" and "BonusLevelEnded";
// pass the full name.
int Reports(const std::string& ui) {
  const std::vector<std::string> events = AdHarness::Events();
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
    return e.rfind("direct_sales_shown", 0) == 0 && e.find("Ui=" + ui) != std::string::npos;
  }));
}

class CampaignBonus : public ::testing::Test {
 protected:
  // The remote config is a singleton shared by the tests in the process, so a campaign stored by
  // one test has to be cleared before the next.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  // Remote values and the saved level are written before the world is built, so the scene finds
  // them when it starts. The language is set after the first step, because the tests compare
  // English texts. The accessors below dereference scene singletons and work only after this call.
  void Launch(const char* type, int level, const char* items = "") {
    StoreRemote({{RemoteKey::DIRECT_SALES_TYPE, type}, {RemoteKey::DIRECT_SALES_ITEMS, items}});
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, level);
    BuildGameWorld(hw.world());
    hw.Step();
    engine::Localization::SetCurrentLanguage("English");
  }
  static IntroUiController& Menu() { return *IntroManager::Instance->GetIntroUiController(); }
  static Vector2 At(engine::Component& c) {
    const engine::Vector3 p = c.transform()->Position();
    return {p.x, p.y};
  }

  // The campaign parts of the runway's finish in view: -1 when the level has no finish with them.
  static int CampaignFinishShown() {
    // Starts at -1 to tell "no campaign parts found" from "found but switched off". The first
    // match lifts the count to 0 and each active part adds 1: two active parts go -1, 1, 2, and
    // two inactive ones go -1, 0, 0.
    int shown = -1;
    for (auto* groups : engine::FindObjectsOfType<DirectSalesObjectGroupController>())
      for (const auto& holder : groups->ParentHolderList)
        if (holder.DSObjectParent && holder.DSType == DSType::Halloween &&
            holder.DSObjectParent->Name().rfind("Campaign", 0) == 0)
          shown = std::max(shown, 0) + (holder.DSObjectParent->ActiveSelf() ? 1 : 0);
    return shown;
  }

  engine::test::HeadlessWorld hw;
};

TEST_F(CampaignBonus, TheBonusButtonOpensTheSkinnedCityWhichIsPlayedOnce) {
  // Makes a frame as long as one fixed step, so the level is played with frame and physics time
  // advancing alike.
  hw.SetFrameTime(engine::Time::FixedDeltaTime());
  Launch("Halloween", 3);
  AdHarness ads(hw);
  GameManager& game = *GameManager::Instance;
  FashionWeekProgress* city = DSFashionWeekController::GetFashionWeekProgress();
  ASSERT_NE(city, nullptr) << "the scene pairs the campaign with its city";
  ASSERT_FALSE(city->LevelData.Objects.empty()) << "laid out on a fashion-week level";
  engine::GameObject* ground = DSFashionWeekController::Instance->BonusLevelGroundTexture.Get();
  ASSERT_NE(ground, nullptr);
  EXPECT_FALSE(ground->ActiveSelf());

  EXPECT_EQ(CampaignFinishShown(), 2) << "a normal level's finish: the campaign's banner and end wall";
  // This reference is read again after the city has been played, so it relies on the button's
  // object surviving the change to the bonus level and back.
  engine::Button& bonus = *Menu().BonusButton;
  ASSERT_TRUE(bonus.gameObject()->ActiveInHierarchy());
  EXPECT_EQ(bonus.transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite(),
            LoadSprite("Sprites/DirectSales/BonusPumpkin"))
      << "the button wears the campaign's icon";
  hw.StepSeconds(0.5f);
  // The menu button is tapped at its position on screen, while the offer's accept button further
  // down is clicked by raising its event.
  hw.Tap(At(bonus));
  hw.Step(2);
  // The exact count matters here and for the later reports: a handler registered twice would give
  // 2.
  EXPECT_EQ(Reports("BonusButtonClick"), 1);
  auto* offer = UiLocator::GetUi<FashionWeekOfferUiController>();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->IsShown()) << LevelBot::ShownScreens();
  EXPECT_TRUE(offer->IsDirectSales());
  EXPECT_EQ(offer->CityName->text(), "HALLOWEEN");
  const DSObjectGroupSerializable* decorations = offer->DsObjectGroupController->GetSerializable(DSType::Halloween);
  ASSERT_NE(decorations, nullptr);
  for (const auto& object : decorations->ObjectList) EXPECT_TRUE(object->ActiveInHierarchy()) << "bats and pumpkins";
  EXPECT_EQ(offer->DsTopSpriteController->Image->sprite(), LoadSprite("Sprites/DirectSales/HalloweenBanner"));

  hw.StepSeconds(0.5f);
  // The video's outcome is set before the click, because the click is what asks for the video.
  ads.NextRewarded(AdOutcome::Finished);
  offer->AcceptButton->onClick.Raise();
  hw.Step(3);
  ASSERT_TRUE(game.IsFashionWeekLevel());
  // Compares addresses: the level must run on the record the campaign controller holds, not on a
  // copy, or progress would be written elsewhere.
  EXPECT_EQ(FashionWeekManager::Instance->ActiveCustomEventProgress, city) << "the very campaign record";
  EXPECT_TRUE(ground->ActiveSelf()) << "the bonus ground on its own level";
  // The result is 0 and not -1: the finish still holds the campaign's parts, but they are switched
  // off.
  EXPECT_EQ(CampaignFinishShown(), 0) << "a fashion-week finish keeps the plain look";
  EnvironmentSet* sky = DSFashionWeekController::Instance->EnvironmentSet.Get();
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(engine::RenderSettings::Skybox(), sky->GetSkyboxMaterial()) << "the campaign's sky over its city";
  EXPECT_EQ(Reports("BonusLevelStarted"), 1);

  LevelBot bot(hw);
  const LevelRun run = bot.PlayLevel(city->LevelData);
  // Stops here on a loss, since the reports and prefs below describe a city that was won.
  ASSERT_TRUE(run.won) << run.Describe();
  EXPECT_EQ(Reports("LevelPlatformTexture"), 1) << "a branded level's start";
  EXPECT_EQ(Reports("BonusLevelEnded"), 1);
  EXPECT_EQ(Reports("LevelEndWall"), 1);
  EXPECT_FALSE(ground->ActiveSelf());
  // The fallback of 0 makes a pref that was never written fail like one that was written as 0.
  EXPECT_EQ(VurnPrefAdapter::GetInt("Halloween_played", 0), 1);
  EXPECT_EQ(VurnPrefAdapter::GetInt("Halloween_offered", 0), 1);
  ASSERT_TRUE(bot.ContinueToNextLevel()) << LevelBot::ShownScreens();
  EXPECT_FALSE(game.IsFashionWeekLevel());
  // ActiveSelf asks about the button's own switch, so a merely hidden parent menu would not
  // satisfy this.
  EXPECT_FALSE(bonus.gameObject()->ActiveSelf()) << "played: the button does not come back";
}

// A regular city offered during the campaign shows no campaign dressing, and the campaign's city gets it back.
TEST_F(CampaignBonus, ARegularCityHidesTheCampaignDressing) {
  Launch("Halloween", 8);
  auto* offer = UiLocator::GetUi<FashionWeekOfferUiController>();
  ASSERT_NE(offer, nullptr);
  // The list holds records through a base type, and the offer needs the fashion-week one. Index 0
  // is the first regular city.
  auto* paris = dynamic_cast<FashionWeekProgress*>(FashionWeekManager::Instance->CustomEventProgressList[0].get());
  const DSObjectGroupSerializable* decorations = offer->DsObjectGroupController->GetSerializable(DSType::Halloween);
  // No callbacks are passed, because this test neither accepts nor rejects the offer and looks
  // only at its dressing.
  offer->Show(paris, nullptr, nullptr);
  hw.StepSeconds(0.5f);
  for (const auto& object : decorations->ObjectList) EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(offer->DsTopSpriteController->Image->sprite(), LoadSprite("Sprites/UI/Ribbon"));
  offer->Hide();
  // Gives the first showing time to close, so the second one starts from a hidden offer.
  hw.StepSeconds(0.5f);
  offer->Show(DSFashionWeekController::GetFashionWeekProgress(), nullptr, nullptr);
  // No frame is stepped after the second Show, so the dressing must come back within that call.
  for (const auto& object : decorations->ObjectList) EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(offer->DsTopSpriteController->Image->sprite(), LoadSprite("Sprites/DirectSales/HalloweenBanner"));
}

// One run of the looks test: the remote campaign type to launch with, and whether the campaign's
// look is then expected. The two fields have to agree.
struct Look {
  const char* type;
  bool campaign;
};

class CampaignLooks : public CampaignBonus, public ::testing::WithParamInterface<Look> {};

// Night purple of the campaign's banner and tiles (dark, blue above green).
bool CampaignPurple(const engine::Color32& c) { return c.r < 110 && c.b > c.g + 20 && c.g < 70; }
// The default chest tile's pale pink.
bool PalePink(const engine::Color32& c) { return c.r > 230 && c.g > 190 && c.b > 210; }

// The menu, the heel offer for the campaign's own heels, the chest room and the win screen, with and without it:
// the campaign puts its night banner over the offer, dark tiles in the chest grid, its colour on the bonus button
// and pumpkins on the win screen; the default look shows none of them.
TEST_P(CampaignLooks, TheMenuOfferChestAndWinInTheCampaignsColours) {
  const Look& look = GetParam();
  // The server is declared before the window, and locals are destroyed in reverse order, so the
  // window closes while its server is still running. Without a server or a window the test is
  // skipped, not failed.
  engine::test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  std::string why;
  auto window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;
  Launch(look.type, 8, "230");
  const std::string suffix = look.campaign ? "halloween" : "none";

  hw.StepSeconds(1);
  // The parent object exists with and without a campaign; only its child tells the two apart.
  engine::GameObject* scenery = engine::GameObject::Find("CampaignScenery");
  ASSERT_NE(scenery, nullptr);
  EXPECT_EQ(scenery->transform()->ChildCount(), look.campaign ? 1 : 0) << "the campaign's scenery by the runway";
  engine::test::Capture menu = engine::test::CaptureView(*window, hw.world(), "campaign-menu-" + suffix);
  ASSERT_GT(menu.w, 0);
  if (look.campaign) {
    // The bonus tile at the right dock, below the packs tile, in the campaign's orange.
    auto* rect = static_cast<engine::RectTransform*>(Menu().BonusButton->transform());
    const engine::Vector3 p = rect->Position();
    // Converts the button's position from the capture's size to the 1080 by 1920 space in which
    // Count takes its rectangle. In a capture 540 wide, an x of 500 becomes 1000. The count then
    // covers 80 units to each side of that point.
    const float px = p.x * 1080 / static_cast<float>(menu.w), py = p.y * 1920 / static_cast<float>(menu.h);
    const int orange = menu.Count(px - 80, py - 80, px + 80, py + 80,
                                  [](const engine::Color32& c) { return c.r > 150 && c.g > 40 && c.g < 150 && c.b < 80; });
    EXPECT_GT(orange, 200) << "the bonus tile is orange";
  } else {
    EXPECT_FALSE(Menu().BonusButton->gameObject()->ActiveInHierarchy()) << "no campaign, no bonus button";
  }

  auto* heel = UiLocator::GetUi<CollectableOfferUiController>();
  ASSERT_NE(heel, nullptr);
  heel->Show(ItemId::LizWitchShoe, nullptr, false);
  hw.StepSeconds(1);
  engine::test::Capture offer = engine::test::CaptureView(*window, hw.world(), "campaign-heel-offer-" + suffix);
  // The y axis grows upwards, so 1600 to 1900 is a strip near the top. In a capture of 1080 by
  // 1920 the campaign needs more than 51840 purple pixels, about 16 percent of the strip, and the
  // default look must stay below 5184. The tenfold gap keeps stray dark pixels from deciding the
  // result.
  const int bannerPurple = offer.Count(0, 1600, 1080, 1900, CampaignPurple);
  if (look.campaign)
    EXPECT_GT(bannerPurple, offer.w * offer.h / 40) << "the night banner over the top of the offer";
  else
    EXPECT_LT(bannerPurple, offer.w * offer.h / 400);
  heel->Hide();
  // A closed screen gets a second to disappear before the next one opens, so that it does not show
  // up in the next capture. The same pause follows the chest room and the win screen.
  hw.StepSeconds(1);

  auto* chest = UiLocator::GetUi<ChestUnlockController>();
  ASSERT_NE(chest, nullptr);
  chest->Show(nullptr, 0, ItemId::EMPTY, nullptr, nullptr, nullptr);
  hw.StepSeconds(1);
  engine::test::Capture room = engine::test::CaptureView(*window, hw.world(), "campaign-chest-" + suffix);
  // The grid of chests fills the middle of the room.
  const int dark = room.Count(140, 300, 940, 1300, CampaignPurple), pale = room.Count(140, 300, 940, 1300, PalePink);
  // The two tile colours are compared with each other instead of with a fixed number, so the check
  // does not depend on the capture's size. Equal counts fail in both runs.
  if (look.campaign) {
    EXPECT_GT(dark, pale) << "dark campaign tiles";
  } else {
    EXPECT_GT(pale, dark) << "the default pale tiles";
  }
  chest->Hide();
  hw.StepSeconds(1);

  // The win screen washed in the campaign's purple, with its pumpkins; clear without a campaign.
  auto* win = UiLocator::GetUi<WinUiController>();
  ASSERT_NE(win, nullptr);
  win->ShowWithoutProgression(10, nullptr);
  hw.StepSeconds(1);
  engine::test::Capture won = engine::test::CaptureView(*window, hw.world(), "campaign-win-" + suffix);
  // Stricter than the orange of the bonus tile above: red must pass 200 instead of 150, and green
  // must lie between 80 and 160.
  auto pumpkin = [](const engine::Color32& c) { return c.r > 200 && c.g > 80 && c.g < 160 && c.b < 60; };
  // Counts only two strips at the left and right edges, 190 and 180 units wide, so orange in the
  // middle of the screen is not taken for a pumpkin.
  const int orange = won.Count(0, 400, 190, 700, pumpkin) + won.Count(900, 400, 1080, 700, pumpkin);
  if (look.campaign)
    EXPECT_GT(orange, 500) << "the pumpkins at the foot of the win screen";
  else
    EXPECT_LT(orange, 50);
  win->Hide();
  hw.StepSeconds(1);
  // The rest needs the campaign's own city, so the run without a campaign ends here.
  if (!look.campaign) return;

  // The campaign's own city: its banner at the top, where a regular city has the ribbon.
  auto* week = UiLocator::GetUi<FashionWeekOfferUiController>();
  ASSERT_NE(week, nullptr);
  week->Show(DSFashionWeekController::GetFashionWeekProgress(), nullptr, nullptr);
  hw.StepSeconds(3);
  engine::test::Capture city = engine::test::CaptureView(*window, hw.world(), "campaign-fashion-week-offer-" + suffix);
  // The strip starts at 1500, 100 units lower than for the heel offer, but the required share of
  // the whole picture is the same fortieth.
  EXPECT_GT(city.Count(0, 1500, 1080, 1900, CampaignPurple), city.w * city.h / 40);
}

// Runs the looks test once with and once without the campaign. The generator names each run from
// the flag, since googletest wants names that are unique and made of plain letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Campaigns, CampaignLooks, ::testing::Values(Look{"Halloween", true}, Look{"", false}),
                         [](const auto& info) { return std::string(info.param.campaign ? "Halloween" : "None"); });

}  // namespace
}  // namespace pruxa::test
