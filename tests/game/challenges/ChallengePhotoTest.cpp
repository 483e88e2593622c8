// The challenge screens show each challenge's photo: shipped pictures under assets/, loaded by path, on the
// assembled game scene; one offer is also drawn in a real window under a private X server and saved.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/window/Window.h"
#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/modes/ChallengeManager.h"
#include "game/ui/offers/ChallengeOfferUiController.h"
#include "game/ui/offers/ChallengeSuccessUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

void ChallengesOn() {
  // The key is put together by hand from the running version, so a version of "1.2" would give
  // "challenge_enabled_v1.2". Each inner brace with one string becomes a one-element array, which
  // keeps keys and values parallel.
  nlohmann::json doc = {
      {"data", {{"keys", {"challenge_enabled_v" + engine::Application::Version()}}, {"values", {"true"}}}}};
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
}

ChallengeProgress* Challenge(size_t i) {
  auto& list = ChallengeManager::Instance->CustomEventProgressList;
  // Null covers both a position past the end and a record of another type, so callers can check
  // once.
  return i < list.size() ? dynamic_cast<ChallengeProgress*>(list[i].get()) : nullptr;
}

class ChallengePhotoTest : public ::testing::Test {
 protected:
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  engine::test::HeadlessWorld hw;
};

TEST_F(ChallengePhotoTest, EveryChallengeHasItsOwnShippedPicture) {
  // The switch has to be stored before the world is built, because the manager makes its records
  // at start-up and would hold none with challenges off.
  ChallengesOn();
  BuildGameWorld(hw.world());
  hw.Step();
  ASSERT_EQ(ChallengeManager::Instance->CustomEventProgressList.size(), 7u);
  // The set holds addresses, so two records that resolve to the same sprite collapse into one
  // entry and the final count drops below seven.
  std::set<const engine::Sprite*> distinct;
  for (size_t i = 0; i < 7; ++i) {
    ChallengeProgress* record = Challenge(i);
    ASSERT_NE(record, nullptr);
    SCOPED_TRACE(record->Photo);
    const engine::Sprite* photo = engine::Resources::Load<engine::Sprite>(record->Photo);
    ASSERT_NE(photo, nullptr);
    ASSERT_NE(photo->Texture(), nullptr);
    EXPECT_EQ(photo->Texture()->Width(), 370);
    EXPECT_EQ(photo->Texture()->Height(), 240);
    EXPECT_EQ(photo->TextureRect().width, 370);
    distinct.insert(photo);
  }
  EXPECT_EQ(distinct.size(), 7u);
}

TEST_F(ChallengePhotoTest, TheEntryOfferAndTheSuccessScreenShowTheRecordsPhoto) {
  ChallengesOn();
  BuildGameWorld(hw.world());
  hw.Step();
  ChallengeProgress* record = Challenge(2);
  ASSERT_NE(record, nullptr);
  const engine::Sprite* photo = engine::Resources::Load<engine::Sprite>(record->Photo);
  ASSERT_NE(photo, nullptr);

  auto* offer = UiLocator::GetUi<ChallengeOfferUiController>();
  ASSERT_NE(offer, nullptr);
  offer->Show(record, nullptr, nullptr);
  // Comparing pointers relies on Resources::Load giving the same Sprite object each time it is
  // asked for the same path.
  EXPECT_EQ(offer->Photo->sprite(), photo);
  offer->Hide();
  hw.Step(30);

  auto* success = UiLocator::GetUi<ChallengeSuccessUiController>();
  ASSERT_NE(success, nullptr);
  // This screen gets record 4 where the offer had record 2, so a photo carried over from the
  // earlier record would be noticed.
  success->Show(Challenge(4), nullptr);
  EXPECT_EQ(success->ChallengePhoto->sprite(), engine::Resources::Load<engine::Sprite>(Challenge(4)->Photo));
  EXPECT_NE(success->ChallengePhoto->sprite(), photo) << "each challenge its own";

  // Working on a copy leaves the manager's own record with its photo. The screen still has record
  // 4's picture at this point, so Show must replace it with null and not just skip the empty path.
  ChallengeProgress blank = *record;
  blank.Photo.clear();
  success->Show(&blank, nullptr);
  EXPECT_EQ(success->ChallengePhoto->sprite(), nullptr) << "a record without a photo leaves the frame blank";
}

TEST_F(ChallengePhotoTest, TheOfferDrawsThePhotoInAWindow) {
  engine::test::Xvfb x;
  // A machine without a display skips this test and does not fail it.
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  std::string why;
  auto window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;
  ChallengesOn();
  BuildGameWorld(hw.world());
  hw.Step();
  auto* offer = UiLocator::GetUi<ChallengeOfferUiController>();
  ASSERT_NE(offer, nullptr);
  offer->Show(Challenge(4), nullptr, nullptr);
  hw.StepSeconds(1.0f);
  engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "challenge-offer-photo");
  ASSERT_GT(shot.w, 0);
  // The photo's frame sits in the panel's upper half; a drawn night photo is mostly dark, a blank frame white.
  int dark = 0, white = 0, all = 0;
  // The bounds are given on a 1080 by 1920 layout and scaled to the capture. At 540 by 960 they
  // cover rows 575 to 774 and columns 120 to 419, which is 60000 pixels.
  for (int py = shot.h * 1150 / 1920; py < shot.h * 1550 / 1920; ++py)
    for (int px = shot.w * 240 / 1080; px < shot.w * 840 / 1080; ++px) {
      // Pixels lie row after row, and the cast makes the index arithmetic run in size_t instead of
      // int.
      const engine::Color32& c = shot.pixels[static_cast<size_t>(py) * shot.w + px];
      // Each test adds 0 or 1. Blue has a higher limit than red and green, so (60, 70, 110) counts
      // as dark while (60, 70, 130) counts as neither.
      dark += c.r < 90 && c.g < 90 && c.b < 120;
      white += c.r > 245 && c.g > 245 && c.b > 245;
      ++all;
    }
  // With 60000 pixels, more than 15000 must be dark and fewer than 15000 white, so a blank white
  // frame fails both checks.
  EXPECT_GT(dark, all / 4) << "the night photo of challenge 5 is drawn";
  EXPECT_LT(white, all / 4);
}

}  // namespace
}  // namespace pruxa::test
