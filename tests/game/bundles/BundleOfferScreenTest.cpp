// The bundle offer screen on its stage: both views, the close button's delay, the texts, the showcase and the
// light, the skin's music, rejecting, and the rewarded path (a counter per watched ad, never gems).
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "game/content/BundleOfferContent.h"
#include "game/content/UiContent.h"
#include "game/core/GemManager.h"
#include "game/economy/Cost.h"
#include "game/economy/bundles/BundleOfferSetupManager.h"
#include "game/economy/bundles/CustomAnimationController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/BundleOfferUiController.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/bundles/BundleFixture.h"

namespace pruxa::test {
namespace {

struct OfferScene {
  BundleWorld w;
  AdHarness ads{w.hw};

  explicit OfferScene(bool rewarded)
      : w("-1", "", {{RemoteKey::IAP_WITH_REWARDED, rewarded ? "true" : "false"}}) {
    engine::Localization::SetCurrentLanguage("English");
    RegisterUiContent();
    BuildUiLocator();
    BuildBundleOfferStage();
    w.hw.Step();
  }
  void Open(const char* packId, const char* queueId, bool queued = false) {
    w.manager->ShowOffer({packId, queueId, 3}, "bundle_offer", queued);
    w.hw.Step();
  }
  BundleOfferUiController& Screen() { return *UiLocator::GetUi<BundleOfferUiController>(); }
  static bool Active(engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
  static bool Active(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  BundleOfferSetupManager& Stage() { return *BundleOfferSetupManager::Instance; }
  void Watch(AdOutcome outcome) {
    ads.NextRewarded(outcome);
    Screen().DoubleAdButton->onClick.Raise();
    ads.Pump(4);
  }
};

TEST(BundleOfferScreen, TheDefaultViewShowsThePackAndClosesLate) {
  OfferScene o(false);
  o.Open("bob_pack_1", "bob", true);
  BundleOfferUiController& s = o.Screen();
  ASSERT_TRUE(s.IsShown());
  EXPECT_FALSE(s.IsRewardedView());
  EXPECT_TRUE(OfferScene::Active(s.DefaultView.Get()));
  EXPECT_FALSE(OfferScene::Active(s.DoubleView.Get()));
  EXPECT_EQ(s.GemText->text(), "+150");
  EXPECT_TRUE(OfferScene::Active(s.GemGroup.Get()));
  EXPECT_FALSE(OfferScene::Active(s.ExtraInfoGroup.Get()));
  EXPECT_EQ(s.OfferName->text(), "BOB S GALA PACK");
  EXPECT_EQ(s.PackageName->gameObject()->GetComponentInChildren<engine::Text>()->text(), "BOB");
  // The showcase stands under the stage, filmed by its camera, until the screen goes.
  ASSERT_NE(o.Stage().Environment(), nullptr);
  EXPECT_TRUE(OfferScene::Active(o.Stage().ShowcaseCamera.Get()));
  EXPECT_FALSE(OfferScene::Active(s.CloseButton.Get()));
  o.w.hw.StepSeconds(1.5f);
  EXPECT_FALSE(OfferScene::Active(s.CloseButton.Get()));
  o.w.hw.StepSeconds(0.6f);
  ASSERT_TRUE(OfferScene::Active(s.CloseButton.Get()));

  s.CloseButton->onClick.Raise();
  o.w.hw.Step();
  EXPECT_EQ(o.w.SentCount("bundle_offer_reject_bob_pack_1"), 1);
  EXPECT_EQ(o.w.Head(), "nova_pack_1") << "a queue offer rotates when rejected";
  EXPECT_FALSE(s.IsShown());
  EXPECT_EQ(o.Stage().Environment(), nullptr);
  EXPECT_FALSE(OfferScene::Active(o.Stage().ShowcaseCamera.Get()));
}

// A showcase with its own sun switches the scene's off while it stands; one without leaves it.
TEST(BundleOfferScreen, AShowcaseWithItsOwnSunTakesTheLight) {
  OfferScene o(false);
  o.Open("nova_pack_1", "nova");
  EXPECT_TRUE(o.Stage().LightUpdated());
  o.w.hw.StepSeconds(2.1f);
  o.Screen().CloseButton->onClick.Raise();
  EXPECT_FALSE(o.Stage().LightUpdated());
  o.w.hw.StepSeconds(0.5f);
  o.Open("bob_pack_1", "bob");
  EXPECT_FALSE(o.Stage().LightUpdated());
  EXPECT_NE(o.Stage().Environment(), nullptr);
}

// Shown from elsewhere than the queue, rejecting leaves the queue as it is; a pack of tickets shows no gems.
TEST(BundleOfferScreen, AnOfferOutsideTheQueueDoesNotRotateIt) {
  OfferScene o(false);
  o.Open("lyla_pack_1", "lyla");
  BundleOfferUiController& s = o.Screen();
  EXPECT_FALSE(OfferScene::Active(s.GemGroup.Get()));
  EXPECT_FALSE(OfferScene::Active(s.AdAndGemGroup.Get()));
  o.w.hw.StepSeconds(2.1f);
  s.CloseButton->onClick.Raise();
  EXPECT_EQ(o.w.Head(), "bob_pack_1");
  EXPECT_EQ(o.w.SentCount("bundle_offer_lyla_pack_1"), 1);
  EXPECT_EQ(o.w.SentCount("bundle_offer_reject_lyla_pack_1"), 1);
}

// Nothing is shown nor sent for an owned skin or a queue without texts.
TEST(BundleOfferScreen, AnOwnedSkinOrMissingTextsShowNothing) {
  OfferScene o(false);
  o.w.Own(ItemId::NovaHeadbang);
  o.Open("nova_pack_1", "nova");
  o.Open("bob_pack_1", "no_such_queue");
  EXPECT_FALSE(o.Screen().IsShown());
  EXPECT_EQ(o.w.SentCount("bundle_offer_nova_pack_1") + o.w.SentCount("bundle_offer_bob_pack_1"), 0);
}

TEST(BundleOfferScreen, TheRewardedViewCountsAdsTowardsTheSkin) {
  OfferScene o(true);
  o.Open("swan_pack_1", "swan");
  BundleOfferUiController& s = o.Screen();
  ASSERT_TRUE(s.IsRewardedView());
  EXPECT_TRUE(OfferScene::Active(s.DoubleView.Get()));
  EXPECT_TRUE(OfferScene::Active(s.CloseButton.Get())) << "the close button comes at once in this view";
  ASSERT_TRUE(OfferScene::Active(s.DoubleAdButton.Get()));
  EXPECT_EQ(s.DoubleGemText->text(), "+250");
  EXPECT_EQ(s.DoubleAdCount->text(), "0/5");
  o.Watch(AdOutcome::Finished);
  o.Watch(AdOutcome::Skipped);
  o.Watch(AdOutcome::Finished);
  EXPECT_EQ(s.DoubleAdCount->text(), "2/5");
  EXPECT_TRUE(s.DoubleAdButton->IsInteractable()) << "a skipped ad gives the button back";
  ItemSerializable& skin = *o.w.inventory->GetItem(ItemId::SwanMajor);
  EXPECT_TRUE(skin.IsItemLocked());
  for (int i = 0; i < 3; ++i) o.Watch(AdOutcome::Finished);
  EXPECT_FALSE(skin.IsItemLocked());
  EXPECT_EQ(s.DoubleAdCount->text(), "5/5");
  EXPECT_TRUE(s.IsShown()) << "she leaves with the close button";
  EXPECT_TRUE(AdHarness::Events().size() > 0);
  // The pack shop (or the next start) drops the offer of an owned skin.
  o.w.manager->RemoveUnlockedBundleOffers();
  EXPECT_EQ(o.w.Queue(), (std::vector<std::string>{"bob_pack_1", "nova_pack_1", "lyla_pack_1"}));
}

// A skin priced in gems gets no ad button, so a video can never spend the player's gems; her music plays.
TEST(BundleOfferScreen, AGemPricedSkinHasNoAdButtonAndPlaysHerMusic) {
  OfferScene o(true);
  GemManager::AddGem(5000, 0);
  const int gems = GemManager::GetGemCount();
  o.Open("zephrine_stage_pack", "featured.zephrine");
  BundleOfferUiController& s = o.Screen();
  ASSERT_TRUE(s.IsShown());
  EXPECT_FALSE(OfferScene::Active(s.DoubleAdButton.Get()));
  EXPECT_EQ(s.DoubleAdButton->onClick.Count(), 0u);
  EXPECT_EQ(s.SpecialSound(), AudioType::Zephrine);
  o.w.hw.StepSeconds(3);
  EXPECT_EQ(GemManager::GetGemCount(), gems);
  EXPECT_TRUE(o.w.inventory->GetItem(ItemId::Zephrine)->IsItemLocked());
}

// The showcase's script: its steps in order, each for its time, the jump's animation event, the platform
// coming down and the mic falling once let go.
TEST(BundleOfferScreen, TheShowcaseModelPlaysItsScript) {
  OfferScene o(false);
  o.Open("bob_pack_1", "bob");
  engine::Transform* env = o.Stage().Environment();
  ASSERT_NE(env, nullptr);
  auto* script = env->gameObject()->GetComponentInChildren<CustomAnimationController>();
  ASSERT_NE(script, nullptr);
  engine::Transform* model = script->transform();
  engine::Transform* holder = model->Parent();
  engine::Transform* mic = script->Mic->transform();
  EXPECT_GT(holder->LocalPosition().y, 0.5f) << "she starts on the raised platform";
  EXPECT_EQ(script->AnimationStates.size(), 4u) << "the first step has started";
  o.w.hw.StepSeconds(0.9f);
  EXPECT_NEAR(model->LocalPosition().z, 0.35f * 0.9f / 1.0f, 0.05f) << "the first step walks her forward";
  o.w.hw.StepSeconds(1.2f);
  EXPECT_NEAR(holder->LocalPosition().y, 0, 1e-3f) << "the platform came down";
  const float micY = mic->Position().y;
  o.w.hw.StepSeconds(1.5f);
  // The jump's event brought her back to the mark.
  EXPECT_NEAR(model->LocalPosition().z, CustomAnimationController::kJumpFallPos.z, 1e-3f);
  o.w.hw.StepSeconds(1.5f);
  EXPECT_TRUE(script->AnimationStates.empty());
  EXPECT_NE(mic->Parent(), model) << "the bow let the mic go";
  EXPECT_LT(mic->Position().y, micY - 0.2f) << "and it fell";
}

}  // namespace
}  // namespace pruxa::test
