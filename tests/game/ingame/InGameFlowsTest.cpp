// The runway's effects and the level-end offers on the assembled game, played from a level record that uses the
// shipped templates: the ice and the rails under her, a heel and a jewel pickup, a collectable pet, a chest room.
#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/GemManager.h"
#include "game/core/KeyManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/InGameRewardManager.h"
#include "engine/anim/Animator.h"
#include "game/gameplay/finish/AudienceController.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/ui/popups/DirectSalesConfettiController.h"
#include "game/gameplay/effects/IceSparkController.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/InGameReward.h"
#include "game/gameplay/pet/PetGem.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/gameplay/effects/PipeSparkController.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/SoundManager.h"
#include "game/shop/ShopExtension.h"
#include "game/ui/levelend/ChestGridPart.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "game/ui/offers/JewelOfferUIController.h"
#include "game/ui/offers/PetOfferUiController.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/game/ingame/InGameFixture.h"

namespace pruxa::test {
namespace {

using States = CharacterStateController::States;

// Calls the click handler directly with a default event, so the button's place on the screen and
// anything covering it play no part.
void Press(engine::Button& button) {
  engine::PointerEventData event;
  button.OnPointerClick(event);
}

// The shop models of a pickup that show now.
int OfferShown(engine::Component& pickup) {
  // Inactive models are searched too, and each one's own active flag decides whether it counts.
  int n = 0;
  for (ShopExtension* m : pickup.gameObject()->GetComponentsInChildren<ShopExtension>(true))
    n += m->gameObject()->ActiveSelf();
  return n;
}

// A missing spawner, or one that has no effect yet, counts as not playing, so callers may pass an
// empty reference's pointer.
bool Playing(ParticleSpawner* spawner) {
  engine::ParticleSystem* effect = spawner ? spawner->Effect() : nullptr;
  return effect && effect->IsPlaying();
}

TEST_F(InGameTest, SkatingTheIceSparksAndCutsFourTrailsThatFadeAfterIt) {
  // No finish line or podium, so she is still on the runway when the trails are checked after the
  // ice.
  std::vector<Placed> parts = Runway(false);
  parts.push_back({2, 71, 0, 10, ""});
  Boot(parts);
  auto* ice = InMap<IceSparkController>();
  ASSERT_NE(ice, nullptr);
  Start();
  ASSERT_TRUE(WalkTo(15));
  EXPECT_EQ(Character()->GetComponent<CharacterStateController>()->GetState(), States::IceWalk);
  EXPECT_TRUE(ice->IsShowing()) << "her body rests on the ice surface";
  EXPECT_TRUE(Playing(ice->_currentSparkParticle.Get()));
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* trail = ice->TrailObject(i);
    ASSERT_NE(trail, nullptr) << i;
    // Parented to the level's default parent and not to her, the trails are not carried along as
    // her children.
    EXPECT_EQ(trail->transform()->Parent(), Game().DefaultParent.Get()) << "a loose object of the level";
    EXPECT_GT(trail->GetComponentInChildren<engine::TrailRenderer>()->PositionCount(), 3) << "it follows her " << i;
  }
  // A Ref turns false once its object is destroyed, which a raw pointer could not tell; it is
  // taken while the trail still exists.
  engine::Ref<engine::GameObject> trail = ice->TrailObject(0);
  ASSERT_TRUE(WalkTo(25));
  EXPECT_FALSE(ice->IsShowing());
  hw.StepSeconds(1.1f);
  EXPECT_FALSE(trail) << "the trails fade out within a second after the ice";
}

TEST_F(InGameTest, SlidingOntoTheRailsSparksAtTheHit) {
  std::vector<Placed> parts = Runway(false);
  parts.push_back({2, 73, 0, 10, ""});
  Boot(parts);
  int hits = 0;
  // Added before the run starts, so the very first contact is counted.
  PipeSparkController::OnCollisionSplit.Add([&] { ++hits; });
  Start();
  ASSERT_TRUE(WalkTo(14));
  EXPECT_EQ(Character()->GetComponent<CharacterStateController>()->GetState(), States::Slide);
  EXPECT_GE(hits, 1) << "her split box meets the rails";
  int sparking = 0;
  // Counts the rails in the map whose own spark plays at this moment; two are expected to spark
  // together.
  for (PipeSparkController* rail : Map().GetComponentsInChildren<PipeSparkController>())
    sparking += Playing(rail->_sparkParticle.Get());
  EXPECT_EQ(sparking, 2);
  // The clap is checked further along, because it comes when her split passes the marks and not at
  // the first hit.
  ASSERT_TRUE(WalkTo(18));
  ASSERT_TRUE(ClapSoundManager::IsEnable) << "her model has no music of her own";
  engine::AudioSource* clap = SoundManager::Instance->FindExistAudioSource(AudioType::Clap);
  EXPECT_TRUE(clap) << "the crowd claps as her split passes the rails' marks";
}

TEST_F(InGameTest, AHeelAndAJewelPickedUpOnTheRunwayAreOfferedAfterThePodium) {
  std::vector<Placed> parts = Runway();
  parts.push_back({3, 12, 0, 6, ""});
  parts.push_back({3, 13, 0, 12, ""});
  // The saved index 1 makes this the second level. The three settings go in as versioned ones, so
  // their keys get the build's version suffix.
  Boot(parts, 1,
       {{"in_game_rewarded_order", "-1"}, {"jewel_rewarded_order", "-1"}, {"item_collectable_offer_enable", "true"}});
  // Only active objects are searched, so a null result means the pickup is not on offer and not
  // merely hidden.
  auto* shoes = InMap<InGameReward>(false);
  auto* jewel = InMap<InGameJewel>(false);
  ASSERT_NE(shoes, nullptr) << "the shoes are on offer in this level";
  ASSERT_NE(jewel, nullptr) << "the jewel is on offer in this level";
  // Read before the run, so that the item recorded by the reward manager can be compared with the
  // one that was on display.
  const ItemId heel = shoes->SelectedItemId();
  ASSERT_NE(heel, ItemId::EMPTY);
  ASSERT_EQ(OfferShown(*shoes), 1) << "one pair shows";
  Start();
  // Both pickups, at z 6 and z 12, lie behind her at z 14.
  ASSERT_TRUE(WalkTo(14));
  InGameRewardManager& rewards = *InGameRewardManager::Instance;
  EXPECT_TRUE(rewards.ShouldOfferHeel());
  EXPECT_EQ(rewards.CurrentHeel(), heel);
  EXPECT_TRUE(CollectableOfferManager::Instance->shouldOfferJewel);

  auto* heelOffer = UiLocator::GetUi<CollectableOfferUiController>();
  ASSERT_NE(heelOffer, nullptr);
  ASSERT_TRUE(hw.StepUntil([&] { return heelOffer->IsShown(); }, 900)) << "the heel offer after the podium";
  EXPECT_GE(Character()->transform()->Position().z, 34) << "past the finish line";
  WinUiController* win = UiLocator::GetUi<WinUiController>();
  EXPECT_FALSE(win && win->IsShown()) << "the offers come before the win screen";

  // The button to decline appears some time after the offer itself, so it has to be waited for
  // before it is pressed.
  ASSERT_TRUE(hw.StepUntil([&] { return heelOffer->LoseButton->gameObject()->ActiveSelf(); }, 300));
  // Declining the heel closes the first step of the chain; the jewel offer must then follow within
  // 60 frames.
  Press(*heelOffer->LoseButton);
  auto* jewelOffer = UiLocator::GetUi<JewelOfferUIController>();
  ASSERT_NE(jewelOffer, nullptr);
  EXPECT_TRUE(hw.StepUntil([&] { return jewelOffer->IsShown(); }, 60)) << "the jewel offer follows";
}

TEST_F(InGameTest, TheCollectablePetJoinsHerAndItsOfferFollowsTheLevel) {
  std::vector<Placed> parts = Runway();
  parts.push_back({3, 10, 0, 8, ""});
  parts.push_back({3, 11, -1.2f, 12, ""});
  Boot(parts, 1, {{"pet_unlock_order", "502;2;47,10"}});
  ASSERT_NE(InMap<InGameCollectablePet>(false), nullptr) << "level 2 offers a pet";
  EXPECT_NE(InMap<PetGem>(false), nullptr) << "pet gems show where a pet may join";
  Start();
  // At z 10 she has passed the pet at z 8 but not yet the gem at z 12, so the pet joins without
  // the gem's help.
  ASSERT_TRUE(WalkTo(10));
  InGameRewardManager& rewards = *InGameRewardManager::Instance;
  EXPECT_TRUE(rewards.ShouldOfferPet());
  EXPECT_EQ(rewards.CurrentPet(), ItemId::DogBlack);
  ASSERT_NE(PetManager::Instance->Pet(), nullptr);
  EXPECT_EQ(PetManager::Instance->Pet()->CurrentState, PetStates::Follow) << "the pet runs with her";

  auto* offer = UiLocator::GetUi<PetOfferUiController>();
  ASSERT_NE(offer, nullptr);
  // The pickup during the run only records the pet; its offer appears after the level, so up to
  // 900 frames are allowed for the rest of the way.
  ASSERT_TRUE(hw.StepUntil([&] { return offer->IsShown(); }, 900)) << "the pet offer after the level";
  EXPECT_EQ(offer->AdCount->text(), "0/4");
}

TEST_F(InGameTest, AtThePodiumsEndConfettiFliesInTheCampaignsColoursAndTheCrowdApplauds) {
  Boot(Runway(), 0, {{"direct_sales_type", "4"}});
  auto* end = InMap<BonusFinisher>();
  ASSERT_NE(end, nullptr);
  const DirectSalesConfettiColorHolder* colours = end->ConfettiColorController->GradientColorHolder.Get();
  ASSERT_NE(colours, nullptr);
  const engine::Gradient* halloween = nullptr;
  // Iterated by reference, because the pointer to the gradient is used after the loop and must
  // point into the holder's list and not into a copy.
  for (const DSConfettiColor& entry : colours->GradientColorList)
    if (entry.DSType == DSType::Halloween) halloween = &entry.GradientColor;
  ASSERT_NE(halloween, nullptr);
  Start();
  // The handler is called by hand with her own interactor, which spares the test the walk to the
  // podium.
  end->OnInteracted(*Character()->GetComponentInChildren<Interactor>());  // as she reaches it
  // A little beyond the delay, so the particles have started when they are checked.
  hw.StepSeconds(end->ParticleDelay + 0.05f);
  for (const auto& spawner : end->ConfettiParticles) {
    ASSERT_TRUE(Playing(spawner.Get()));
    const engine::MinMaxGradient& start = spawner->Effect()->Main().startColor;
    // The gradients are compared by their colour at the midpoint.
    EXPECT_EQ(start.gradient.Evaluate(0.5f), halloween->Evaluate(0.5f)) << "the campaign's colours";
  }
  // This wait adds to the one above, so the applause delay has fully passed since the handler was
  // called.
  hw.StepSeconds(AudienceController::kApplauseDelay);
  int applauding = 0;
  auto fans = Map().GetComponentsInChildren<AudienceController>();
  for (AudienceController* fan : fans)
    applauding += fan->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("Applause");
  EXPECT_EQ(applauding, static_cast<int>(fans.size()));
  EXPECT_EQ(hw.log().Count(engine::LogLevel::Error, "DS Confetti Init Failed"), 0);
}

TEST_F(InGameTest, TheChestRoomThrowsConfettiAndItsGemsFlyToTheCounter) {
  Boot(Runway());
  VurnPrefAdapter::SetInt(KeyManager::KeyPrefName, 3);
  // Boot has already built the key manager, so it is woken again by hand to pick up the three keys
  // stored after that.
  KeyManager::Instance->Awake();
  Start();
  auto* room = UiLocator::GetUi<ChestUnlockController>();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(hw.StepUntil([&] { return room->IsShown(); }, 900)) << "three keys open the chest room";
  hw.Step(2);  // past the confetti layer's first frame
  auto* confetti = UiLocator::GetUi<ConfettiUiController>();
  ASSERT_NE(confetti, nullptr);
  // An empty list would let the loop below pass without checking a single spawner.
  ASSERT_FALSE(confetti->Confetti.empty());
  for (const auto& spawner : confetti->Confetti) EXPECT_TRUE(Playing(spawner.Get())) << "the first confetti plays";

  ResourceAnimationController& burst = *ResourceAnimationController::Instance;
  engine::Transform* counter = burst.GemTarget.Get();
  ASSERT_NE(counter, nullptr);
  // Taken before the chest is opened, as the base for the final comparison.
  const int gems = GemManager::GetGemCount();
  hw.StepSeconds(0.4f);
  Press(*room->Chests()[0]->Button);
  float bounce = 1;
  // The condition stays false on purpose, so all 180 frames run and the counter's scale is sampled
  // in each. The bounce is brief, and only its highest value shows that it took place.
  hw.StepUntil([&] {
    bounce = std::max(bounce, counter->LocalScale().x);
    return false;
  }, 180);
  EXPECT_EQ(burst.Launched(), 10) << "a burst of ten gems from the chest";
  EXPECT_GT(bounce, 1.1f) << "the counter bounces as they arrive";
  // Counted after those 180 frames, when the flying copies have arrived and been removed.
  EXPECT_EQ(burst.transform()->ChildCount(), 4) << "every flying copy is gone: the base and three templates are left";
  EXPECT_GT(GemManager::GetGemCount(), gems);
}

}  // namespace
}  // namespace pruxa::test
