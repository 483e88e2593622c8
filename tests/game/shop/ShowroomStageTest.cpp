/*
 * Runs the showroom stage without a window: turntable, drag, raised item view, bonus background
 * and pet. The tests up to the pet-switch one build a StageScene, which stores the layout and pet
 * settings, builds the stage and fetches its parts through their static Instance. They then call a
 * part, step simulated time and read back yaw, height, active flags or animator triggers. The last
 * two assemble the whole game scene and go in through the offer screen or the showroom service, so
 * they also cover the wiring between screens and stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/content/GameScene.h"
#include "game/content/ShowroomContent.h"
#include "game/economy/InventoryManager.h"
#include "game/services/ParticleManager.h"
#include "game/services/SoundManager.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShopShowroomPetManager.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/PetOfferUiController.h"
#include "tests/game/shop/ShopFixture.h"

namespace pruxa::test {
namespace {

using engine::Vector3;
using UseCase = ShopShowRoomCharacterManager::UseCase;

// The showroom as the game scene builds it, in one layout, with the sound and particle services the pet uses.
struct StageScene {
  // The world has to exist before the constructor body creates objects in it. The pointers below
  // only refer to objects living there and own nothing.
  engine::test::HeadlessWorld hw;
  ShopShowroomManager* stage = nullptr;
  ShowRoomPlatform* platform = nullptr;
  ShowRoomManuelRotation* drag = nullptr;
  ShopShowroomPetManager* pet = nullptr;
  SoundManager* sound = nullptr;
  engine::Transform* turning = nullptr;

  // The settings are stored before BuildShowroom because the stage takes its layout and pet switch
  // from them. The Instance pointers can be fetched only after the build, and the single step
  // gives the new components a first frame before a test reads them.
  explicit StageScene(bool simplified, bool pets = true) {
    StoreRemote({{"is_v2_simplified", simplified ? "true" : "false"}, {"pets_enabled", pets ? "true" : "false"}});
    sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    engine::GameObject::Create("Particles")->AddComponent<ParticleManager>();
    engine::GameObject::Create("RoomManager")->AddComponent<RoomManager>();
    BuildShowroom();
    stage = ShopShowroomManager::Instance.Get();
    platform = ShowRoomPlatform::Instance.Get();
    drag = ShowRoomManuelRotation::Instance.Get();
    pet = ShopShowroomPetManager::Instance.Get();
    turning = stage->GetRotateParent();
    hw.Step();
  }
  float Yaw() const { return turning->LocalEulerAngles().y; }
  // Degrees turned between two yaws, the short way round.
  static float Turned(float from, float to) { return engine::Mathf::DeltaAngle(from, to); }
  // A sound with no audio source yet counts as not playing, so a test can ask about a bark before
  // one has been heard.
  bool Playing(AudioType type) const {
    engine::AudioSource* source = sound->FindExistAudioSource(type);
    return source && source->IsPlaying();
  }
  // Passing true brings hidden models into the search, so a pet can be looked up before it is
  // shown. An id with no model gives nullptr, and callers use the result unchecked, so ask only
  // for pets the stage holds.
  ShopExtension* Model(ItemId id) const {
    for (ShopExtension* m : pet->Pet->GetComponentsInChildren<ShopExtension>(true))
      if (m->ItemId == id) return m;
    return nullptr;
  }
  // Adds up each model's own active flag. That flag ignores hidden parents, so the count tells
  // which models were chosen, not whether they can be seen.
  int ShownModels() const {
    int shown = 0;
    for (ShopExtension* m : pet->Pet->GetComponentsInChildren<ShopExtension>(true)) shown += m->gameObject()->ActiveSelf();
    return shown;
  }
};

TEST(ShowroomStageTest, TurntableKeepsOneSpinAndStopsBackOrInPlace) {
  StageScene s(false);
  const float start = s.Yaw();
  s.platform->StartRotation(ShowRoomPlatform::kTurnSeconds, false);
  s.platform->StartRotation(ShowRoomPlatform::kTurnSeconds, false);  // a second start must not add a spin
  // A turn takes 10 s, so one second gives 360 / 10 = 36 degrees. If the second start had added
  // its own spin, the result would be about 72 and miss the tolerance of 2.
  s.hw.StepSeconds(1);
  EXPECT_NEAR(s.Turned(start, s.Yaw()), 36, 2) << "10 s per turn, whatever the number of starts";

  // Stopping in place leaves her where she is; stopping puts her back to her first facing.
  const float moved = s.Yaw();
  s.platform->StopOnPosition();
  s.hw.StepSeconds(0.5f);
  EXPECT_NEAR(s.Yaw(), moved, 0.01f);
  EXPECT_FALSE(s.platform->IsRotating());
  s.platform->StartRotation(ShowRoomPlatform::kTurnSeconds, false);
  // Half a second turns her about 18 degrees away, so the return to her first facing is a real
  // move. It is checked straight after StopRotation without a step, then again 0.5 s later to show
  // that no spin is left running.
  s.hw.StepSeconds(0.5f);
  s.platform->StopRotation();
  EXPECT_NEAR(s.Turned(start, s.Yaw()), 0, 0.01f);
  s.hw.StepSeconds(0.5f);
  EXPECT_NEAR(s.Turned(start, s.Yaw()), 0, 0.01f);

  // A reset turns her to zero, then spins again.
  s.platform->StartRotation(ShowRoomPlatform::kTurnSeconds, false);
  s.hw.StepSeconds(0.5f);
  s.platform->ResetRotation();
  // The wait runs just past the reset's own duration, since the spin starts again only when the
  // turn to zero has finished.
  s.hw.StepSeconds(s.platform->ResetDuration + 0.05f);
  EXPECT_TRUE(s.platform->IsRotating());

  s.platform->SetRotation(90);
  EXPECT_NEAR(s.platform->transform()->EulerAngles().y, 90, 0.01f);
  s.platform->SetDirectSalesJewelOffer(true);
  EXPECT_TRUE(s.platform->DirectSalesJewel->ActiveSelf());
}

// The second argument of StartRotation tells whether the drag is calling. A screen's call is
// ignored in the simplified layout, while the other three pairings spin. One second gives about 36
// degrees, so the limit of 10 separates spinning from standing still, and the absolute value
// accepts either direction.
TEST(ShowroomStageTest, EachLayoutStartsTheTurntableFromItsOwnCaller) {
  struct Case {
    bool simplified;
    bool manual;
    bool spins;
  } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.simplified ? "simplified" : "standard") + (c.manual ? " drag" : " screen"));
    StageScene s(c.simplified);
    const float start = s.Yaw();
    s.platform->StartRotation(ShowRoomPlatform::kTurnSeconds, c.manual);
    s.hw.StepSeconds(1);
    EXPECT_EQ(std::abs(s.Turned(start, s.Yaw())) > 10, c.spins);
  }
}

TEST(ShowroomStageTest, DragTurnsHerSwingsOnAndIdleStartsTheSpin) {
  StageScene s(true);
  s.stage->OpenShowRoomCamera(true);
  s.drag->SetEnable(true);
  s.drag->SetUI(0);
  EXPECT_TRUE(s.stage->UIs[0]->ActiveSelf()) << "the body hint before any touch";
  EXPECT_FALSE(s.stage->UIs[2]->ActiveSelf());
  EXPECT_FALSE(s.drag->PreventerBackground->ActiveSelf());

  // Drag to the left: she follows, and on release swings 20 degrees further that way within 0.3 s.
  engine::Input::InjectPointer(engine::PointerType::Down, {600, 900});
  s.drag->MouseDown();
  s.hw.Step();
  EXPECT_FALSE(s.stage->UIs[0]->ActiveSelf()) << "the first touch closes the hints";
  // Ten moves of 8 pixels, one per frame, go from x 600 to 520. The release is injected at 520
  // too, so it adds no travel, and what she turns after the held yaw is read comes from the swing
  // alone.
  for (int i = 1; i <= 10; ++i) {
    engine::Input::InjectPointer(engine::PointerType::Move, {600.0f - 8.0f * static_cast<float>(i), 900});
    s.hw.Step();
  }
  const float held = s.Yaw();
  engine::Input::InjectPointer(engine::PointerType::Up, {520, 900});
  s.drag->MouseUp();
  s.hw.StepSeconds(0.35f);
  EXPECT_NEAR(s.Turned(held, s.Yaw()), 20, 1) << "a leftward drag raises her yaw; the swing carries on by 20";

  // The hints stay closed for good; 3 s untouched start the spin, not sooner.
  s.drag->SetUI(1);
  EXPECT_FALSE(s.stage->UIs[1]->ActiveSelf());
  // With the 0.35 s already stepped since release, this makes 2.85 s, still under the 3 s of
  // idling. The next 0.7 s brings it to 3.55 s. Both checks also hold if the idle time is counted
  // from the end of the 0.3 s swing: 2.55 s, then 3.25 s.
  s.hw.StepSeconds(2.5f);
  EXPECT_FALSE(s.platform->IsRotating());
  s.hw.StepSeconds(0.7f);
  EXPECT_TRUE(s.platform->IsRotating());

  // Turning her back stops the spin and shows her back; switching the drag off blocks touches again.
  s.drag->SetCharacterTurnBack();
  // Turning her back takes time, so the yaw is read after 0.35 s. It is compared as the difference
  // from 180, which stays small even if the yaw is reported from the other side of the circle.
  s.hw.StepSeconds(0.35f);
  EXPECT_FALSE(s.platform->IsRotating());
  EXPECT_NEAR(s.Turned(180, s.Yaw()), 0, 0.5f);
  s.drag->SetEnable(false);
  EXPECT_TRUE(s.drag->PreventerBackground->ActiveSelf());
}

// In the standard layout SetEnable(true) has no effect, and the hint and the touch that depend on
// it are refused as well. The 4 s wait is longer than the 3 s idle delay, so an idle spin would
// have shown itself.
TEST(ShowroomStageTest, StandardLayoutNeverEnablesTheDrag) {
  StageScene s(false);
  s.drag->SetEnable(true);
  s.drag->SetUI(0);
  EXPECT_FALSE(s.drag->IsEnabled());
  EXPECT_FALSE(s.stage->UIs[0]->ActiveSelf());
  s.drag->MouseDown();
  EXPECT_FALSE(s.drag->IsTouching());
  s.hw.StepSeconds(4);
  EXPECT_FALSE(s.platform->IsRotating()) << "no idle spin from a drag that is off";
}

TEST(ShowroomStageTest, BonusBackgroundAndTheRaisedItemView) {
  StageScene s(true);
  s.stage->OpenShowRoomCamera(true);
  // The bonus background replaces the platform and the main light rather than joining them.
  // Switching it off must bring both back, or the normal shop view would stay dark and bare.
  s.stage->ActivateBonusLevelBackground(true);
  EXPECT_TRUE(s.stage->BonusLevelBackground->ActiveSelf());
  EXPECT_FALSE(s.stage->CylinderPlatform->ActiveSelf());
  EXPECT_FALSE(s.stage->MainLight->ActiveSelf());
  s.stage->ActivateBonusLevelBackground(false);
  EXPECT_TRUE(s.stage->CylinderPlatform->ActiveSelf());
  EXPECT_TRUE(s.stage->MainLight->ActiveSelf());

  // Her height is taken before the lift because the later checks compare against it and not
  // against a fixed number.
  const float ground = s.stage->Character->transform()->Position().y;
  s.stage->SetRoomItemSelection();
  s.hw.StepSeconds(0.5f);
  s.stage->SetRoomItemSelection();  // asked again mid-lift: one lift, not two
  // The two waits total 1.7 s, enough for the lift to end. If the second request had started a
  // lift of its own from halfway up, she would finish above 0.1.
  s.hw.StepSeconds(1.2f);
  EXPECT_NEAR(s.stage->Character->transform()->Position().y - ground, 0.1f, 1e-3) << "0.1 up in the simplified layout";
  EXPECT_TRUE(s.drag->IsEnabled()) << "the drag opens when she is up";

  s.stage->CloseRoomItemSelection();
  s.hw.StepSeconds(0.5f);
  EXPECT_NEAR(s.stage->Character->transform()->Position().y, ground, 1e-3);
  EXPECT_FALSE(s.stage->CylinderPlatform->ActiveSelf()) << "the platform goes once she is down";
  EXPECT_FALSE(s.drag->IsEnabled());
  // Closing is tied to her being raised. A second close that still moved her down would sink her
  // below the height read at the start.
  s.stage->CloseRoomItemSelection();  // not raised: nothing moves
  s.hw.StepSeconds(0.5f);
  EXPECT_NEAR(s.stage->Character->transform()->Position().y, ground, 1e-3);
}

// Triggers are read right after SetExtension with no step between, while they are still pending.
// Use cases differ in what they set: the shop excites a new pet, the offer sets Hold, and both
// move the pet's parent to a position of their own.
TEST(ShowroomStageTest, PetShownAndPosedPerUseCase) {
  StageScene s(false);
  engine::Animator* dog = s.Model(ItemId::DogBlack)->GetComponent<engine::Animator>();
  s.pet->SetExtension({ItemType::PET, ItemId::DogBlack}, UseCase::Shop);
  EXPECT_EQ(s.ShownModels(), 1);
  EXPECT_EQ(s.pet->ShownModel(), s.Model(ItemId::DogBlack));
  EXPECT_TRUE(dog->GetTrigger("Excited")) << "a new pet in the shop is excited once";
  EXPECT_TRUE(s.pet->_platform->ActiveSelf());
  // In the shop it keeps its offer size but stands at its own origin.
  engine::Transform* shown = s.pet->ShownModel()->transform();
  EXPECT_EQ(shown->LocalPosition(), Vector3());
  EXPECT_EQ(shown->LocalScale(), s.Model(ItemId::DogBlack)->OfferScale);
  EXPECT_EQ(s.pet->Pet->Position(), s.pet->_petShopPosition);
  // Three frames let the animator use up the first Excited trigger. Were it still pending, the
  // next check could not tell an old trigger from a new one.
  s.hw.Step(3);

  s.pet->SetExtension({ItemType::PET, ItemId::DogBlack}, UseCase::Shop);
  EXPECT_FALSE(dog->GetTrigger("Excited")) << "the same pet again is not excited again";

  // The offer shows a new pet held, in its full offer pose, with no excitement.
  s.pet->SetExtension({ItemType::PET, ItemId::CatWhite}, UseCase::PetOfferUi);
  ShopExtension* cat = s.Model(ItemId::CatWhite);
  engine::Animator* catAnimator = cat->GetComponent<engine::Animator>();
  EXPECT_TRUE(catAnimator->GetTrigger("Hold"));
  EXPECT_FALSE(catAnimator->GetTrigger("Excited"));
  EXPECT_EQ(cat->transform()->LocalPosition(), cat->OfferPos);
  EXPECT_EQ(cat->transform()->LocalScale(), cat->OfferScale);
  EXPECT_EQ(s.pet->Pet->Position(), s.pet->_petRewardedPosition);
  EXPECT_NE(s.pet->_particles->Effect(), nullptr) << "the offer sparkles";

  // Another use case hides the platform, drops the sparkle and leaves the pet where it stood.
  s.pet->SetExtension({ItemType::PET, ItemId::CatWhite}, UseCase::UnlockUi);
  // UnlockUi has no pet position of its own, so the parent keeps the one from the offer. Going
  // from the shop to UnlockUi would leave it at the shop position instead.
  EXPECT_FALSE(s.pet->_platform->ActiveSelf());
  EXPECT_EQ(s.pet->_particles->Effect(), nullptr);
  EXPECT_EQ(s.pet->Pet->Position(), s.pet->_petRewardedPosition);
}

TEST(ShowroomStageTest, DefaultPetAndPetsSwitchedOff) {
  {
    StageScene s(false);
    // The bark belongs to the pet page, so the section flag is set first. With it on, the silence
    // after DefaultPet is due to the id and not to the page.
    s.pet->IsPetSection = true;
    s.pet->SetExtension({ItemType::PET, ItemId::DefaultPet}, UseCase::Shop);
    EXPECT_EQ(s.ShownModels(), 0) << "501 is no pet";
    EXPECT_FALSE(s.Playing(AudioType::Bark));
    s.pet->SetExtension({ItemType::PET, ItemId::DogWhite}, UseCase::Shop);
    EXPECT_TRUE(s.Playing(AudioType::Bark)) << "a dog barks on the pet page";
    s.pet->SetExtension({ItemType::PET, ItemId::DogWhite}, UseCase::UnlockUi);
    EXPECT_FALSE(s.Playing(AudioType::Bark)) << "every dressing stops the voices first";
  }
  {
    StageScene s(false, false);
    EXPECT_FALSE(s.pet->PetsActive());
    EXPECT_FALSE(s.pet->_platform->ActiveSelf());
    s.pet->SetExtension({ItemType::PET, ItemId::DogBlack}, UseCase::Shop);
    EXPECT_EQ(s.ShownModels(), 0);
    // With pets switched off, even a direct request must leave the platform hidden, so the setting
    // outranks the caller.
    s.pet->SetPlatformActive(true);
    EXPECT_FALSE(s.pet->_platform->ActiveSelf());
  }
}

// On the assembled game scene: the pet offer screen shows the offered pet held in its offer pose, and dressing
// the shop's outfit with the default pet shows none and poses nothing.
TEST(ShowroomStageTest, GameScenePetOfferAndTheDefaultPet) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  ShopShowroomPetManager* pet = ShopShowroomPetManager::Instance.Get();
  ASSERT_NE(pet, nullptr);
  UiLocator::GetUi<PetOfferUiController>()->Show(ItemId::FoxPink, nullptr);
  // One frame lets the animator act on the trigger, so the check below can ask for the Hold state
  // itself rather than for a pending trigger.
  hw.Step();
  ShopExtension* shown = pet->ShownModel();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->ItemId, ItemId::FoxPink);
  EXPECT_TRUE(shown->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("Hold"));
  EXPECT_EQ(pet->Pet->Position(), pet->_petRewardedPosition);

  UserActiveGameState outfit = InventoryManager::Instance->GetUserActiveGameState();
  for (ItemInfo& entry : outfit.itemInfoList)
    if (entry.itemType == ItemType::PET) entry.itemId = ItemId::DefaultPet;
  // The outfit goes through the character manager, which hands its pet entry on to the pet
  // manager. DefaultPet has no model, so ShownModel becomes null and the parent is left at the
  // offer position despite the Shop use case.
  ShopShowRoomCharacterManager::Instance->SetExtension(outfit, UseCase::Shop, ItemType::PET);
  hw.Step();
  EXPECT_EQ(pet->ShownModel(), nullptr);
  EXPECT_EQ(pet->Pet->Position(), pet->_petRewardedPosition) << "no pet to move to the shop pose";
}

// On the assembled game scene in the simplified layout: entering the showroom raises her, and a finger on the
// drag area turns her.
TEST(ShowroomStageTest, GameSceneDragAreaTurnsHerInTheSimplifiedLayout) {
  engine::test::HeadlessWorld hw;
  StoreRemote({{"is_v2_simplified", "true"}});
  BuildGameWorld(hw.world());
  hw.Step();
  ShowroomLocator::GetShowroom().OnEnter();
  // Entering raises her, and the drag opens only once she is up, so the wait must outlast the lift
  // before IsEnabled is checked.
  hw.StepSeconds(1.2f);
  ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get();
  ASSERT_TRUE(drag->IsEnabled());
  engine::Transform* turning = ShopShowroomManager::Instance->GetRotateParent();
  const float before = turning->LocalEulerAngles().y;
  // The finger moves 200 pixels left in 10 steps through the world's input, without calling
  // MouseDown by hand. The test therefore also needs the drag area to receive the touch in the
  // assembled scene.
  hw.Drag({540, 1100}, {340, 1100}, 10);
  EXPECT_GT(engine::Mathf::DeltaAngle(before, turning->LocalEulerAngles().y), 5) << "a leftward drag turns her";
  ShowroomLocator::GetShowroom().OnExit();
  EXPECT_FALSE(drag->IsEnabled());
}

}  // namespace
}  // namespace pruxa::test
