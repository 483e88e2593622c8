// The rate popup: its show sequence and preset rating, the star row, both exits and the later button's delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/services/StoreReviewManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/popups/RateManager.h"
#include "game/ui/popups/RateStarController.h"
#include "game/ui/popups/RateUiAnimator.h"
#include "game/ui/popups/RateUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/popups/PopupFixture.h"

namespace pruxa::test {
namespace {

using Strings = std::vector<std::string>;

class RatePopupTest : public PopupTest {
 protected:
  RateUiController& Popup() {
    auto* popup = UiLocator::GetUi<RateUiController>();
    EXPECT_NE(popup, nullptr) << "the screen table names the rate popup";
    return *popup;
  }
  RateStarController& Stars() { return *Popup().GetComponentInChildren<RateStarController>(); }
  // Which stars are fully lit, and which are fully out, as "1" / "0" / "~" per star.
  std::string Lit() {
    std::string out;
    for (auto& star : Stars().RateButtons) {
      const float a = star->Image->color().a;
      out += a >= 0.999f ? '1' : a <= 0.001f ? '0' : '~';
    }
    return out;
  }
  bool Open() { return Popup().GetCanvas()->Enabled(); }
  bool LaterShown() { return Popup().LaterButton->gameObject()->ActiveSelf(); }
  void Queue() { PopupManager::AddToQueue(Popup()); }
};

// Remote preset 3, rate without touching a star: "rate" 3, the thanks text, no store review.
TEST_F(RatePopupTest, ThePresetRatingIsSentWhenNoStarIsTapped) {
  StoreRemote({{"rate_popup_animation_star_count_v0.0.0", "2.6"}});
  EXPECT_EQ(Popup().GetComponent<RateUiAnimator>()->ShowStarAmount(), 3) << "rounded to the nearest";
  Queue();
  EXPECT_TRUE(Open());
  hw.StepSeconds(RateUiAnimator::kStep * 7 + 0.3f);
  EXPECT_EQ(Lit(), "11100");
  EXPECT_EQ(RateManager::Rate, 3);
  EXPECT_TRUE(Popup().GetCanvasGroup()->Interactable());
  EXPECT_TRUE(Popup().GetComponent<RateUiAnimator>()->IsRotating());

  Popup().RateUsButton->onClick.Raise();
  auto record = LastRecord();
  EXPECT_EQ(record.at("type"), "rate_pop_up_rated");
  EXPECT_EQ(record.at("key_int1"), "rate");
  EXPECT_EQ(record.at("value_int1"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreReviewManager::RATE_KEY), 0);
  EXPECT_FALSE(Popup().GetCanvasGroup()->Interactable());
  hw.StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(Popup().GetComponent<RateUiAnimator>()->ThanksText->LocalScale().x, 1) << "the thanks text shows";
  EXPECT_TRUE(Open()) << "the thanks text stays for a second";
  hw.StepSeconds(1.3f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(PopupManager::ActivePopup(), nullptr) << "the hide released the queue";
  EXPECT_EQ(RateManager::Rate, 0);
  hw.StepSeconds(0.4f);
  EXPECT_EQ(Lit(), "00000") << "the reset puts the stars out";
  EXPECT_FALSE(Popup().GetComponent<RateUiAnimator>()->IsRotating());
}

// Star 4 after the preset 5: star 5 goes out and the rating opens the store review.
TEST_F(RatePopupTest, FourStarsHandOverToTheStoreReview) {
  StoreReviewManager* review = engine::GameObject::Create("Review")->AddComponent<StoreReviewManager>();
  ASSERT_EQ(StoreReviewManager::Instance.Get(), review);
  Queue();
  hw.StepSeconds(2.0f);
  EXPECT_EQ(Lit(), "11111");
  Stars().RateButtons[3]->Button->onClick.Raise();
  EXPECT_EQ(RateManager::Rate, 4);
  hw.StepSeconds(0.3f);
  EXPECT_EQ(Lit(), "11110");
  Popup().RateUsButton->onClick.Raise();
  EXPECT_EQ(Sent(), (Strings{"rate_pop_up_shown", "rate_pop_up_rated", "rate_native_shown"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreReviewManager::RATE_KEY), 1);
  hw.StepSeconds(0.35f);
  EXPECT_FALSE(Open()) << "a success hides without the thanks text";
  EXPECT_FLOAT_EQ(Popup().GetComponent<RateUiAnimator>()->ThanksText->LocalScale().x, 0);
}

// Star 2 after star 4: star 4 goes out at once, star 3 0.1 s later; a rise lights in order the same way.
TEST_F(RatePopupTest, StarsChangeOneAfterAnother) {
  Stars();  // the popup exists, its row listens
  RateManager::UpdateRate(4);
  hw.StepSeconds(0.05f);
  EXPECT_EQ(Lit().substr(1, 3), "000") << "only the first star has started";
  hw.StepSeconds(0.5f);
  EXPECT_EQ(Lit(), "11110");
  RateManager::UpdateRate(2);
  hw.StepSeconds(0.05f);
  EXPECT_EQ(Lit(), "111~0") << "star 4 goes out first, star 3 waits";
  hw.StepSeconds(0.4f);
  EXPECT_EQ(Lit(), "11000");
  RateManager::UpdateRate(2);
  hw.StepSeconds(0.3f);
  EXPECT_EQ(Lit(), "11000") << "the same rating changes nothing";
  RateManager::UpdateRate(9);
  hw.StepSeconds(0.6f);
  EXPECT_EQ(Lit(), "11111") << "a rating past five lights the row";
}

// The later button appears 2 s of real time after the show ended, never earlier, and skips.
TEST_F(RatePopupTest, TheLaterButtonWaitsTwoSecondsAfterTheShow) {
  Queue();
  EXPECT_FALSE(LaterShown());
  hw.StepSeconds(1.75f + 1.9f);
  EXPECT_FALSE(LaterShown());
  hw.StepSeconds(0.2f);
  ASSERT_TRUE(LaterShown());
  Popup().LaterButton->onClick.Raise();
  hw.StepSeconds(0.35f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Sent(), (Strings{"rate_pop_up_shown", "rate_pop_up_skipped"}));
  Queue();
  EXPECT_FALSE(LaterShown()) << "a new show hides it again";
}

}  // namespace
}  // namespace pruxa::test
