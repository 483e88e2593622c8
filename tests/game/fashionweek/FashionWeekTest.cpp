// Fashion week on the assembled game scene: the city records, the offer after a level (and the campaign's
// city in its place), the fail screen, the magazine cover, and a city played from the offer to the next level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/modes/fashionweek/MagazineCoverManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/FashionWeekFailUiController.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/levelend/WinUiController.h"
#include "game/ui/offers/ChallengeOfferUiController.h"
#include "game/ui/offers/FashionWeekOfferUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/support/game/LevelBot.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using Ints = std::vector<int>;

// Remote values: versioned keys first, then plain ones.
void StoreRemote(const std::vector<std::pair<RemoteKey, std::string>>& versioned,
                 const std::vector<std::pair<std::string, std::string>>& plain = {}) {
  // Keys and values are parallel arrays matched by index, so each key must be pushed together with
  // its value. The config is handed over as JSON text and parsed again by Init.
  nlohmann::json doc = {{"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const auto& [key, value] : versioned) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
    doc["data"]["values"].push_back(value);
  }
  // Plain keys go in exactly as given, without the lookup that turns a RemoteKey into its stored
  // name.
  for (const auto& [key, value] : plain) {
    doc["data"]["keys"].push_back(key);
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

class FashionWeek : public ::testing::Test {
 protected:
  // Both the remote config and the time scale are global. Resetting the scale here also covers a
  // test that slowed time and then left early on a failed assertion.
  void TearDown() override {
    RemoteConfig::GetInstance().Clear();
    engine::Time::SetTimeScale(1);
  }
  // Stores no remote values itself: a test that needs them calls StoreRemote first, so that they
  // are in place when the world is built. The level is the saved index, counted from 0, so a
  // launch at 8 is reported as L9 in the events.
  void Launch(int level = 0) {
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, level);
    BuildGameWorld(hw.world());
    hw.Step();
    engine::Localization::SetCurrentLanguage("English");
  }
  static FashionWeekManager& Weeks() { return *FashionWeekManager::Instance; }
  static FashionWeekOfferUiController* Offer() { return UiLocator::GetUi<FashionWeekOfferUiController>(); }
  // Keeps the order of the record list, so comparing the result checks the order of the cities as
  // well as their levels.
  static Ints Unlocks() {
    Ints out;
    for (const auto& r : Weeks().CustomEventProgressList) out.push_back(r->UnlockLevel);
    return out;
  }
  // The campaign's own bonus city, as the scene's campaign controller holds it.
  static FashionWeekProgress* Campaign() {
    // Uses expectations because googletest's fatal assertions cannot be used in a function that
    // returns a value. The null check therefore has to guard the dereference, and the caller still
    // receives null on failure.
    FashionWeekProgress* record = DSFashionWeekController::GetFashionWeekProgress();
    EXPECT_NE(record, nullptr) << "the scene pairs the running campaign with its city";
    if (record) {
      EXPECT_FALSE(record->LevelData.Objects.empty()) << "laid out on its fashion-week level";
    }
    return record;
  }

  engine::test::HeadlessWorld hw;
};

TEST_F(FashionWeek, TheFirstLaunchHasEightFreshBonusCitiesSavedAtOnce) {
  Launch();
  // Other tests here rely on these positions: index 0 unlocks at 8 and index 1 at 16.
  EXPECT_EQ(Unlocks(), (Ints{8, 16, 28, 38, 46, 56, 64, 74}));
  for (const auto& r : Weeks().CustomEventProgressList) {
    EXPECT_EQ(r->State, CustomEventState::NotStarted);
    EXPECT_EQ(r->_Difficulty, Difficulty::Bonus) << r->Name;
    EXPECT_FALSE(r->Photo.empty());
  }
  // Nothing has been played yet, so a filled pref shows that loading alone writes the save. The
  // text is searched directly: 74 is the last city's level, and no record may carry difficulty 1.
  const std::string saved = VurnPrefAdapter::GetString("FashionWeekProgress");
  EXPECT_NE(saved.find("\"UnlockLevel\":74"), std::string::npos) << "saved at load";
  EXPECT_NE(saved.find("\"_Difficulty\":0"), std::string::npos);
  EXPECT_EQ(saved.find("\"_Difficulty\":1"), std::string::npos);
}

// Index 16 unlocks both a challenge and a city; the city is asked first, so only it is offered.
TEST_F(FashionWeek, AtIndexSixteenTheCityIsOfferedAndNotTheChallenge) {
  // The challenge is enabled before the launch so that it really competes with the city; otherwise
  // its absence below would prove nothing.
  StoreRemote({{RemoteKey::CHALLENGE_ENABLED, "true"}});
  Launch(16);
  GemManager::AddGem(500, 0);
  GameManager::Instance->ShowCustomEventOffer(16);
  hw.StepSeconds(0.5f);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_TRUE(Offer()->IsShown());
  // Index 1 is the city that unlocks at 16.
  EXPECT_EQ(Weeks().ActiveCustomEventProgress, Weeks().CustomEventProgressList[1].get());
  EXPECT_EQ(Offer()->CityName->text(), "MILAN");
  auto* challengeOffer = UiLocator::GetUi<ChallengeOfferUiController>();
  // Passes both when the challenge screen cannot be found and when it exists but is not shown.
  EXPECT_FALSE(challengeOffer && challengeOffer->IsShown());
  EXPECT_EQ(ChallengeManager::Instance->ActiveCustomEventProgress, nullptr);
}

// While the campaign's offer is open its city replaces the first regular offer, as the very record the
// campaign holds, and uses the offer up; the progress bar asks without using it.
TEST_F(FashionWeek, TheCampaignCityTakesTheFirstOfferOnce) {
  StoreRemote({{RemoteKey::DIRECT_SALES_TYPE, "4"}});
  Launch(8);
  ASSERT_TRUE(DSFashionWeekController::IsDsOfferAvailable());
  FashionWeekProgress* campaign = Campaign();
  // The order of this test matters. These questions leave the campaign's offer available, while
  // GetFashionWeekWithLevel further down uses it up, so they must be asked first.
  EXPECT_TRUE(Weeks().IsDirectSalesOfferLevel(8));
  EXPECT_TRUE(Weeks().IsDirectSalesOfferLevel(16)) << "any city's level";
  EXPECT_FALSE(Weeks().IsDirectSalesOfferLevel(9));
  EXPECT_TRUE(ProgressBarManager::IsDirectSalesBonus(7 + 1)) << "the slot of index 7 marks the offer at 8";
  EXPECT_TRUE(DSFashionWeekController::IsDsOfferAvailable()) << "asking used nothing up";
  EXPECT_EQ(Weeks().ActiveCustomEventProgress, nullptr);

  // The lookup does more than search: it sets the active record and spends the campaign's offer.
  // That is why the same call for level 8 returns the campaign's city now and the regular one a
  // few lines later.
  EXPECT_EQ(Weeks().GetFashionWeekWithLevel(8), campaign);
  EXPECT_EQ(Weeks().ActiveCustomEventProgress, campaign) << "the very campaign object";
  EXPECT_FALSE(DSFashionWeekController::IsDsOfferAvailable()) << "used at the lookup, before any answer";
  // The same question was answered with true above; with the offer spent, level 16 belongs to its
  // regular city again.
  EXPECT_FALSE(Weeks().IsDirectSalesOfferLevel(16));
  EXPECT_EQ(Weeks().GetFashionWeekWithLevel(16), Weeks().CustomEventProgressList[1].get());
  // The regular city was only displaced, not played, so it is still there to be offered at its own
  // level.
  EXPECT_EQ(Weeks().GetFashionWeekWithLevel(8), Weeks().CustomEventProgressList[0].get()) << "the city itself, unplayed";
  EXPECT_EQ(MagazineCoverManager::Title("Halloween"), "Halloween, 2021") << "the campaign's city untranslated";
  EXPECT_EQ(MagazineCoverManager::Title("Paris"), "PARIS, 2021");
  // The title follows the language at the moment it is asked for. A regular city's name is
  // translated, while the campaign's keeps its spelling in both languages.
  engine::Localization::SetCurrentLanguage("Chinese");
  EXPECT_EQ(MagazineCoverManager::Title("Paris"), "巴黎, 2021");
  EXPECT_EQ(MagazineCoverManager::Title("Halloween"), "Halloween, 2021");
}

TEST_F(FashionWeek, TheOfferWaitsForAFinishedVideoAndTheLoseButtonComesLater) {
  Launch(8);
  AdHarness ads(hw);
  FashionWeekOfferUiController& offer = *Offer();
  // The callbacks capture these counters by reference, so the test can tell an accepted offer from
  // a rejected one and notice a callback that fires twice.
  int accepted = 0, rejected = 0;
  offer.Show(dynamic_cast<FashionWeekProgress*>(Weeks().CustomEventProgressList[0].get()), [&] { ++accepted; },
             [&] { ++rejected; });
  hw.StepSeconds(1);
  EXPECT_TRUE(offer.AcceptButton->gameObject()->ActiveInHierarchy());
  // The lose button is checked on both sides of its delay: hidden after 1 second, visible after 3
  // in all.
  EXPECT_FALSE(offer.LoseButton->gameObject()->ActiveInHierarchy());
  ShopShowroomManager& stage = *ShopShowroomManager::Instance.Get();
  EXPECT_TRUE(stage.ShowRoomCamera->ActiveSelf()) << "the offer films her in the showroom";
  EXPECT_TRUE(stage.BonusLevelBackground->ActiveSelf());
  hw.StepSeconds(2);
  EXPECT_TRUE(offer.LoseButton->gameObject()->ActiveInHierarchy()) << "2 s after the show";
  // A skipped video must neither accept nor reject: the offer stays open and its button can be
  // pressed again. The same button is then raised a second time with a finished video, which
  // accepts exactly once.
  ads.NextRewarded(AdOutcome::Skipped);
  offer.AcceptButton->onClick.Raise();
  hw.Step(3);
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(offer.IsShown());
  EXPECT_TRUE(offer.AcceptButton->IsInteractable()) << "usable again";
  ads.NextRewarded(AdOutcome::Finished);
  offer.AcceptButton->onClick.Raise();
  hw.Step(3);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(rejected, 0);
  EXPECT_FALSE(offer.IsShown());
  // Closing the offer must also switch off the showroom's camera and backdrop, which were active
  // while it was open.
  EXPECT_FALSE(stage.ShowRoomCamera->ActiveSelf()) << "closed with the offer";
  EXPECT_FALSE(stage.BonusLevelBackground->ActiveSelf());
}

TEST_F(FashionWeek, TheFailScreenRetriesByVideoOrLosesTheCity) {
  Launch(8);
  AdHarness ads(hw);
  auto* fail = UiLocator::GetUi<FashionWeekFailUiController>();
  ASSERT_NE(fail, nullptr);
  int continued = 0, lost = 0;
  // The screen is shown twice with the same counters, once for each way out. The retry leaves
  // continued at 1, so the second round must raise lost to 1 and leave continued alone.
  fail->Show([&] { ++continued; }, [&] { ++lost; });
  hw.StepSeconds(1);
  EXPECT_FALSE(fail->LoseButton->gameObject()->ActiveInHierarchy());
  hw.StepSeconds(2);
  ASSERT_TRUE(fail->LoseButton->gameObject()->ActiveInHierarchy());
  ads.NextRewarded(AdOutcome::Finished);
  fail->TryAgainButton->onClick.Raise();
  hw.Step(3);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(fail->IsShown());
  fail->Show([&] { ++continued; }, [&] { ++lost; });
  // Waits past the lose button's delay in one go, since the first round has already checked that
  // the button starts hidden.
  hw.StepSeconds(3);
  fail->LoseButton->onClick.Raise();
  hw.Step(2);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(continued, 1);
  const std::vector<std::string> events = AdHarness::Events();
  // Matches the whole event text, level included. The game was launched at index 8, which the
  // event gives as L9.
  EXPECT_NE(std::find(events.begin(), events.end(), "fashion_week_try_again_accepted L9"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "fashion_week_try_again_rejected L9"), events.end());
}

// The photo starts one unscaled second after the cover opens; a second cover starts from the pose the first
// one restored.
TEST_F(FashionWeek, ASecondCoverStartsFromTheRestoredPose) {
  Launch(8);
  auto* win = UiLocator::GetUi<WinUiController>();
  ASSERT_NE(win, nullptr);
  MagazineCoverManager& cover = *win->CoverManager;
  engine::RectTransform& take = *cover.PictureTakeParent;
  // The tilt gives the pose an angle other than zero, so putting the rotation back can be told
  // from merely resetting it.
  take.SetLocalEulerAngles({0, 0, 10});
  // The pose has to be read before OnPicture, because the photo animation changes this same
  // transform.
  const engine::Vector3 scale = take.LocalScale(), angles = take.LocalEulerAngles();
  const engine::Vector2 size = take.SizeDelta();
  // Slowed time separates the two clocks. After 0.9 s and another 0.25 s, 1.15 s have passed
  // unscaled but only about 0.29 s in game time, so a flash by then shows that the wait ignores
  // the time scale.
  engine::Time::SetTimeScale(0.25f);
  cover.OnPicture(nullptr, "Paris");
  EXPECT_EQ(cover.PlaceNameText->text(), "PARIS, 2021");
  EXPECT_TRUE(take.gameObject()->ActiveInHierarchy());
  hw.StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(cover.FlashCanvasGroup->Alpha(), 0) << "nothing before the second";
  hw.StepSeconds(0.25f);
  EXPECT_GT(cover.FlashCanvasGroup->Alpha(), 0) << "a scaled clock would still be at a quarter second";
  engine::Time::SetTimeScale(1);  // the photo itself runs on game time
  hw.StepSeconds(1.5f);
  EXPECT_FALSE(take.gameObject()->ActiveInHierarchy()) << "the taken photo went to the cover";
  EXPECT_FALSE(cover.FlashCanvasGroup->gameObject()->ActiveInHierarchy());
  // Scale and size must come back exactly, while the angle is allowed a small tolerance.
  EXPECT_EQ(take.LocalScale(), scale);
  EXPECT_EQ(take.SizeDelta(), size);
  EXPECT_NEAR(take.LocalEulerAngles().z, angles.z, 0.01f);
  EXPECT_FLOAT_EQ(cover.TakePictureCanvasGroup->Alpha(), 1);

  cover.OnPicture(nullptr, "Milan");
  EXPECT_EQ(cover.PlaceNameText->text(), "MILAN, 2021");
  // One second of this is the wait, so the photo has been running for about half a second and its
  // scale is already below the starting one. Had the first cover left a shrunken pose behind, the
  // full scale required at the end would not return.
  hw.StepSeconds(1.5f);
  EXPECT_LT(take.LocalScale().x, scale.x) << "the second photo runs from the restored pose";
  hw.StepSeconds(1.5f);
  EXPECT_EQ(take.LocalScale(), scale);
}

// From a save at index 7: the level is won, the city of index 8 is offered, a finished video starts it, it is
// won, the win screen shows its magazine cover, and the next normal level follows.
TEST_F(FashionWeek, ACityIsPlayedFromTheOfferToTheNextLevel) {
  hw.SetFrameTime(engine::Time::FixedDeltaTime());
  Launch(7);
  AdHarness ads(hw);
  GameManager& game = *GameManager::Instance;
  LevelBot bot(hw);
  // The list is indexed by the looped level, not by the raw level number.
  const LevelRun first = bot.PlayLevel(game.Levels().Levels[game.GetLoopedLevel()]);
  ASSERT_TRUE(first.won) << first.Describe();
  FashionWeekOfferUiController& offer = *Offer();
  // Presses on through the win screens until the offer opens, for at most 1800 rounds. The bot's
  // return value is ignored, because the offer appearing ends the loop and the assertion below
  // reports a timeout.
  for (int i = 0; i < 60 * 30 && !offer.IsShown(); ++i) bot.ContinueToNextLevel(1);
  ASSERT_TRUE(offer.IsShown()) << LevelBot::ShownScreens();
  // The level number has already moved from 7 to 8 when the offer appears, so the city sits in
  // front of normal level 8.
  EXPECT_EQ(game.GetLevel(), 8);
  FashionWeekProgress* city = dynamic_cast<FashionWeekProgress*>(Weeks().CustomEventProgressList[0].get());
  EXPECT_EQ(Weeks().ActiveCustomEventProgress, city);
  hw.StepSeconds(0.5f);
  // Set before the click, because raising the button requests the video at once.
  ads.NextRewarded(AdOutcome::Finished);
  offer.AcceptButton->onClick.Raise();
  hw.Step(3);
  ASSERT_TRUE(game.IsFashionWeekLevel());
  const LevelRun run = bot.PlayLevel(city->LevelData);
  ASSERT_TRUE(run.won) << run.Describe();
  EXPECT_EQ(city->State, CustomEventState::Completed);
  auto* win = UiLocator::GetUi<WinUiController>();
  // The win screen opens some time after the run ends, so up to 600 frames are allowed for it.
  ASSERT_TRUE(hw.StepUntil([&] { return win->IsShown(); }, 60 * 10)) << LevelBot::ShownScreens();
  // The variant records which way the win screen was shown, which tells the cover's screen from an
  // ordinary win.
  EXPECT_EQ(win->variant, "ShowWithMagazineCover");
  EXPECT_EQ(win->CoverManager->PlaceNameText->text(), "PARIS, 2021");
  // Long enough for the one-second wait and the photo itself, after which the picture frame is
  // hidden.
  hw.StepSeconds(2.5f);
  EXPECT_FALSE(win->CoverManager->PictureTakeParent->gameObject()->ActiveInHierarchy()) << "the photo was taken";
  ASSERT_TRUE(bot.ContinueToNextLevel()) << LevelBot::ShownScreens();
  EXPECT_FALSE(game.IsFashionWeekLevel());
  // Playing the city does not advance the level: it was 8 at the offer and is 8 again now.
  EXPECT_EQ(game.GetLevel(), 8) << "the normal level the city was offered at";
  EXPECT_FALSE(offer.IsShown()) << "a played city is not offered again";
}

// The offer and the cover drawn in a window, in English and Chinese.
TEST_F(FashionWeek, TheOfferAndTheCoverAreDrawnInBothLanguages) {
  // Declared before the window so that it is destroyed after it. A machine without an X server
  // skips the test.
  engine::test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  std::string why;
  auto window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;
  Launch(8);
  auto* city = dynamic_cast<FashionWeekProgress*>(Weeks().CustomEventProgressList[0].get());
  // Both passes run in one world, so each must leave its screens closed for the next. The offer is
  // fetched after the language change and shown anew, so its texts are set under the new language.
  for (const char* language : {"English", "Chinese"}) {
    engine::Localization::SetCurrentLanguage(language);
    FashionWeekOfferUiController& offer = *Offer();
    offer.Show(city, nullptr, nullptr);
    // The pause is long enough for the lose button, which appears 2 seconds after the show, to be
    // in the picture.
    hw.StepSeconds(3);
    engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), std::string("fashion-week-offer-") + language);
    // Asks only for a capture with some width; no colours are counted here.
    ASSERT_GT(shot.w, 0);
    offer.Hide();
    hw.StepSeconds(1);
    auto* win = UiLocator::GetUi<WinUiController>();
    win->ShowWithMagazineCover(120, city->Photo, city->Name, nullptr);
    hw.StepSeconds(3);
    shot = engine::test::CaptureView(*window, hw.world(), std::string("magazine-cover-") + language);
    ASSERT_GT(shot.w, 0);
    // Closes the cover at once and steps two frames, so the next language starts without the win
    // screen over its offer.
    win->HideInstant();
    hw.Step(2);
  }
}

}  // namespace
}  // namespace pruxa::test
