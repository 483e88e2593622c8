/*
 * Runs the pet in a stepped headless world and checks it from outside. Most tests raise a
 * character state on the scene's event, which the bound PetController turns into a pet state; that
 * state then drives the brain animator, the visible model, the movement and the parenting to the
 * character's holder. Effects set directly can be read at once, while animator transitions, hops
 * and physics need world steps first. Detector and voice hang on the level start event instead, so
 * those tests raise it themselves. Gem counts, level events and recorded audio are reached
 * statically, not through the pet.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics.h"
#include "game/core/GemManager.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pet/PetAnimationController.h"
#include "game/gameplay/pet/PetCollectableDetector.h"
#include "game/gameplay/pet/PetMovementController.h"
#include "game/gameplay/pet/PetSoundController.h"
#include "tests/game/pet/PetFixture.h"

namespace pruxa::test {
namespace {

using States = CharacterStateController::States;
using engine::Vector3;

// Looks at layer 0 only. A state change first sets a trigger, so the new state shows here after
// the next world step, not right after the event.
bool InState(const engine::Animator& animator, const char* state) {
  return animator.GetCurrentStateInfo(0).IsName(state);
}

TEST(PetStateMirror, EveryCharacterStateHasItsPetState) {
  // Several character states share one pet state: Walk, Roller and IceWalk all give Follow. A
  // switch between two of them must therefore not count as a pet state change, which a later test
  // relies on.
  const std::pair<States, PetStates> table[] = {
      {States::None, PetStates::Idle},      {States::Idle, PetStates::Idle},     {States::Walk, PetStates::Follow},
      {States::Slide, PetStates::Carry},    {States::Balance, PetStates::Carry}, {States::Fail, PetStates::Fail},
      {States::Win, PetStates::Win},        {States::WinWalk, PetStates::Podium}, {States::Roller, PetStates::Follow},
      {States::IceWalk, PetStates::Follow}, {States::ShortJump, PetStates::Jump}, {States::LongJump, PetStates::Jump},
      {States::Fall, PetStates::Jump},      {States::Zipline, PetStates::Carry},
  };
  for (auto [character, pet] : table)
    EXPECT_EQ(PetController::GetPetStateFromCharacterState(character), pet) << engine::EnumName(character);
}

TEST(PetSpawn, TheOutfitDecidesWhetherAPetRunsAndWhichModelItShows) {
  // With withEntry false the pet entry is erased from the outfit, so the pet field then has no
  // effect. firstKept means that SpawnPet leaves the earlier pet in place instead of replacing it.
  struct Case {
    const char* name;
    RemoteValues remote;
    bool withEntry;
    ItemId pet;
    bool firstKept;
    int shown;  // 0: no pet
  };
  const Case cases[] = {
      {"real pet", {}, true, ItemId::CatOrange, false, static_cast<int>(ItemId::CatOrange)},
      {"no pet item", {}, true, ItemId::DefaultPet, false, 0},
      {"no pet entry", {}, false, ItemId::DefaultPet, false, 0},
      {"pets switched off", {{RemoteKey::PETS_ENABLED, "false"}}, true, ItemId::CatOrange, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PetScene s(c.remote);
    CharacterController* character = s.SpawnCharacter();
    ASSERT_NE(character, nullptr);
    // A pet from an earlier level (made directly when spawning is switched off).
    engine::GameObject* firstObject = engine::Instantiate(*engine::Resources::Load<engine::Template>(PetPaths::kPet));
    auto* first = firstObject->GetComponent<PetController>();
    // A Ref reads as null once its object is destroyed, whereas the raw pointer would dangle. The
    // checks after SpawnPet go through the Ref for that reason.
    const engine::Ref<PetController> firstRef = first;
    // Registers the hand-made pet as the current one, so SpawnPet has an earlier pet to deal with.
    s.pets->UpdatePet(first);
    first->InitializeCharacter(character);

    UserActiveGameState state = s.Outfit(c.pet);
    // Removes the entry altogether, which differs from an entry holding DefaultPet. Both have to
    // end without a pet.
    if (!c.withEntry)
      std::erase_if(state.itemInfoList, [](const ItemInfo& i) { return i.itemType == ItemType::PET; });
    s.pets->SpawnPet(state);
    s.hw.Step();

    PetController* pet = s.pets->Pet();
    if (c.firstKept) {
      EXPECT_EQ(pet, firstRef.Get());
      continue;
    }
    // Holds for the cases without a new pet too: changing to an outfit without one still removes
    // the old pet.
    EXPECT_EQ(firstRef.Get(), nullptr) << "the earlier pet is destroyed";
    if (!c.shown) {
      EXPECT_EQ(pet, nullptr);
      continue;
    }
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->IsActive);
    EXPECT_EQ(pet->Character(), character);
    EXPECT_EQ(ShownModel(*pet), c.shown);
    engine::Animator* model = pet->AnimationController()->Animator();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetComponent<ShopExtension>()->ItemId, c.pet) << "the shown model's animator is driven";
  }
}

TEST(PetStateMirror, PetFollowsCarriesAndJumpsWithItsCharacter) {
  PetScene s;
  CharacterController* character = s.SpawnCharacter();
  PetController* pet = s.SpawnPet(ItemId::DogWhite);
  ASSERT_NE(pet, nullptr);
  pet->transform()->SetPosition({1.5f, 0, -1});
  int raised = 0;
  pet->OnStateChanged.Add([&](PetStates) { ++raised; });
  auto* brain = pet->GetComponent<engine::Animator>();
  auto* body = pet->Movement()->Rigidbody();
  s.hw.Step();

  // Walk and IceWalk both map to Follow. The first raise changes the state from Idle, the second
  // finds it already set, so the counter stops at 1.
  s.States().OnStateChanged.Raise(States::Walk);
  s.States().OnStateChanged.Raise(States::IceWalk);
  EXPECT_EQ(pet->CurrentState, PetStates::Follow);
  EXPECT_EQ(raised, 1) << "the same pet state twice is one change";
  // The trigger is still pending here because no frame has run. The step below lets the animator
  // consume it and enter the state, after which the trigger reads false.
  EXPECT_TRUE(brain->GetTrigger("Follow"));
  s.hw.Step();
  EXPECT_TRUE(InState(*brain, "Follow"));
  EXPECT_FALSE(brain->GetTrigger("Follow"));

  s.States().OnStateChanged.Raise(States::Slide);
  s.hw.Step();
  EXPECT_TRUE(InState(*brain, "Carry"));
  // The pet becomes a child of the holder at once, but its local position reaches zero only when
  // the hop is over, hence the wait of 2.1 seconds. The kinematic body keeps physics from pulling
  // it off meanwhile.
  EXPECT_EQ(pet->transform()->Parent(), character->PetParent.Get());
  EXPECT_TRUE(body->IsKinematic());
  s.hw.StepSeconds(2.1f);
  EXPECT_LT(pet->transform()->LocalPosition().Magnitude(), 1e-4f) << "hopped into the holder";

  s.States().OnStateChanged.Raise(States::ShortJump);
  s.hw.Step();
  EXPECT_EQ(pet->transform()->Parent(), nullptr) << "thrown out of the holder";
  EXPECT_TRUE(pet->Movement()->UseFollow);
  EXPECT_FLOAT_EQ(pet->Movement()->FollowSpeed, 0.1f);
  EXPECT_TRUE(body->IsKinematic());
  // Opens a known gap to the character. One step passes before the start position is read, so the
  // measured step begins from a body that has taken over the new position.
  pet->transform()->SetPosition(character->Position() + Vector3{2, 0, -3});
  s.hw.Step();
  const Vector3 before = body->Position();
  const Vector3 target = character->Rigidbody()->Position();
  s.hw.Step();  // one physics step per frame
  // Each physics step covers a tenth of the remaining gap: a gap of 2 on one axis shrinks to 1.8.
  // The target is read before the step, as the step itself may move the character.
  const Vector3 expected = before + (target - before) * 0.1f;
  EXPECT_NEAR((body->Position() - expected).Magnitude(), 0, 1e-3f);

  // Roller maps to Follow, but leaving the jump must also undo its special movement: the
  // proportional follow is switched off and the body is dynamic again.
  s.States().OnStateChanged.Raise(States::Roller);
  s.hw.Step();
  EXPECT_FALSE(pet->Movement()->UseFollow);
  EXPECT_FALSE(body->IsKinematic());
}

TEST(PetStateMirror, UnboundOrInactivePetIgnoresStates) {
  PetScene s;
  s.SpawnCharacter();
  PetController* pet = s.SpawnPet(ItemId::DogWhite);
  // Two separate guards are tested. After unbinding, the raised event no longer reaches the pet;
  // the inactive case calls SetState directly, so there the refusal must come from SetState
  // itself.
  pet->DeinitializeCharacter();
  s.States().OnStateChanged.Raise(States::Walk);
  EXPECT_EQ(pet->CurrentState, PetStates::Idle) << "unbound";
  pet->IsActive = false;
  pet->SetState(PetStates::Follow);
  EXPECT_EQ(pet->CurrentState, PetStates::Idle) << "inactive";
}

TEST(PetModel, OnePoseAtATimeAndThePitchLimitedTo45Degrees) {
  PetScene s;
  PetController* pet = s.SpawnPet(ItemId::FoxPink);
  PetAnimationController& animation = *pet->AnimationController();
  engine::Animator& model = *animation.Animator();
  using A = PetAnimationController;
  // Idle comes last so that it is reached from another pose rather than from the starting one.
  const std::pair<void (A::*)(), const char*> poses[] = {
      {&A::SetFollow, A::kRunning}, {&A::SetCarry, A::kCarry}, {&A::SetJump, A::kJump}, {&A::SetIdle, A::kIdle}};
  for (auto [set, pose] : poses) {
    (animation.*set)();
    // All four flags are read after each call, so a pose that leaves the previous flag set fails.
    // Comparing with a std::string compares the text; two plain char pointers would compare
    // addresses.
    for (const char* other : {A::kIdle, A::kRunning, A::kCarry, A::kJump})
      EXPECT_EQ(model.GetBool(other), other == std::string(pose)) << pose << " / " << other;
  }

  // Looking up is a negative pitch. A direction of 5 up and 1 ahead is about 78.7 degrees and is
  // cut to 45, while 0.5 up gives atan(0.5), about 26.565 degrees, and stays as it is.
  const std::pair<Vector3, float> pitches[] = {{{0, 5, 1}, -45}, {{0, -5, 1}, 45}, {{0, 0.5f, 1}, -26.565f}};
  for (auto [direction, pitch] : pitches) {
    animation.SetRotation(direction);
    float x = animation.TargetRotation().EulerAngles().x;
    // Euler angles come back as 0 to 360, so an upward pitch of -45 reads as 315 and has to be
    // shifted before the comparison.
    if (x > 180) x -= 360;
    EXPECT_NEAR(x, pitch, 0.01f) << direction.y;
  }
  animation.SetRotation(Vector3{1, 0, 0});
  s.hw.Step(120);
  EXPECT_LT(engine::Quaternion::Angle(animation.Model->Rotation(), animation.TargetRotation()), 0.5f)
      << "the model turns towards the target";
}

TEST(PetMovement, SteersHorizontallyAndHopsOntoWhatItRunsInto) {
  PetScene s;
  PetController* pet = s.SpawnPet(ItemId::DogWhite);
  ASSERT_NE(pet, nullptr);
  PetMovementController& movement = *pet->Movement();
  engine::Rigidbody& body = *movement.Rigidbody();
  // A kinematic body keeps gravity and contacts out of the velocities compared below. JumpEnabled
  // does not affect direct calls of CheckJump, which still hop further down.
  body.SetIsKinematic(true);
  movement.JumpEnabled = false;

  body.SetVelocity({5, 1, 5});
  movement.Move(Vector3::Zero());
  EXPECT_EQ(body.Velocity(), (Vector3{4, 1, 4})) << "no wanted direction: 0.8 of the horizontal speed, y untouched";
  body.SetVelocity(Vector3::Zero());
  movement.Move({1, 1, 0});
  // The y part of the wanted direction is dropped: it neither lifts the pet nor takes speed away
  // from x, which gets the full 1.6 from rest.
  EXPECT_EQ(body.Velocity(), (Vector3{1.6f, 0, 0}));

  pet->transform()->SetPosition({0, 0, 0});
  // The probe starts 0.15 above the pet's origin, so the height it measures is relative to that
  // point and not to the ground.
  movement.RayStartOffset = {0, 0.15f, 0};
  movement.JumpHeightOffset = 0.1f;
  int jumps = 0;
  movement.OnJumped.Add([&] { ++jumps; });
  EXPECT_EQ(movement.CheckJump({0, 0, 4}), (Vector3{0, 0, 4})) << "nothing ahead";

  auto* block = engine::GameObject::Create("Block");
  // Centred at 0.3 with a height of 0.6, the block stands on y 0 with its top at 0.6. Its near
  // face is at z 1, one unit ahead of the pet.
  block->transform()->SetPosition({0, 0.3f, 1.5f});
  block->AddComponent<engine::BoxCollider>()->SetSize({1, 0.6f, 1});
  // The probe's reach grows with the speed passed in: at 1 it misses the face at z 1, at 4 it
  // hits.
  EXPECT_EQ(movement.CheckJump({0, 0, 1}), (Vector3{0, 0, 1})) << "out of reach of a short probe";
  const Vector3 hop = movement.CheckJump({0, 0, 4});
  const float height = 0.6f - 0.15f;  // the block's top above the probe origin
  // This is the launch speed that gains the height in half a second: h / 0.5 - g * 0.5 / 2, or 2h
  // - g / 4. Here h is 0.45 + 0.1 = 0.55, so the first part is 1.1, and gravity, being negative,
  // adds to it.
  EXPECT_NEAR(hop.y, (height + 0.1f) * 2 - engine::Physics::Gravity().y / 4, 1e-3f);
  // Of the three CheckJump calls only the last one hopped, so the two that returned their input
  // unchanged must not raise the event.
  EXPECT_EQ(jumps, 1);
}

TEST(PetDetector, KeepsThePickupsInsideWhileTheyExist) {
  PetScene s;
  PetController* pet = s.SpawnPet(ItemId::DogWhite);
  PetCollectableDetector& detector = *pet->Detector();
  engine::Collider* trigger = detector.Collider.Get();
  EXPECT_FALSE(trigger->Enabled());
  VurnGameManager::OnLevelStart.Raise();
  EXPECT_TRUE(trigger->Enabled());

  // Out of the trigger's physical reach: the test plays its enters and exits itself.
  engine::GameObject* a = s.Place(PetPaths::kPetGem, {0, 0, 20});
  engine::GameObject* b = s.Place(PetPaths::kPetGem, {1, 0, 20});
  auto* plain = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
  detector.OnTriggerEnter(*a->GetComponent<engine::Collider>());
  // A collider without a pickup on it must not enter the list, otherwise the count below would be
  // 3.
  detector.OnTriggerEnter(*plain);
  detector.OnTriggerEnter(*b->GetComponent<engine::Collider>());
  EXPECT_EQ(detector.CollectableTargets().size(), 2u);
  detector.OnTriggerExit(*a->GetComponent<engine::Collider>());
  ASSERT_EQ(detector.CollectableTargets().size(), 1u);
  EXPECT_EQ(detector.FirstCollectable().Get(), b->GetComponent<Gem>());

  // The gem is still inside the trigger, but once collected it may no longer be offered as a
  // target.
  b->GetComponent<Gem>()->OnCollect(CollectorType::Player);
  EXPECT_EQ(detector.FirstCollectable().Get(), nullptr) << "taken by the player";
  engine::Destroy(*b);
  // Checked before and after the frame, because the list must not hand out a pickup whose
  // destruction is still pending.
  EXPECT_TRUE(detector.CollectableTargets().empty()) << "a destroyed pickup sends no exit";
  s.hw.Step();
  EXPECT_TRUE(detector.CollectableTargets().empty());

  GameManager::OnLevelEnded.Raise();
  EXPECT_FALSE(trigger->Enabled());
}

TEST(PetCollect, RunsOffToNearPickupsWhileOneOutOfReachNeitherIsTakenNorHoldsIt) {
  PetScene s;
  CharacterController* character = s.SpawnCharacter();
  PetController* pet = s.SpawnPet(ItemId::DogWhite);
  pet->transform()->SetPosition(character->Position() + Vector3{1.2f, -0.5f, 0});
  s.hw.Step();
  pet->Detector()->OpenCollider();  // the character stands still: no level start
  s.States().OnStateChanged.Raise(States::Walk);
  // Measured on the ground, the high gem is nearer than the low one, about 1.1 against 2.2 units.
  // A pet that insisted on it would stand below it and not reach the other.
  engine::GameObject* high = s.Place(PetPaths::kPetGem, pet->transform()->Position() + Vector3{-0.5f, 2.0f, 1.0f});
  engine::GameObject* low = s.Place(PetPaths::kPetGem, pet->transform()->Position() + Vector3{1.0f, 0, 2.0f});
  ASSERT_TRUE(s.hw.StepUntil([&] { return GemManager::GetPetGemCacheCount() == 1; }, 300));
  EXPECT_FALSE(low->GetComponent<Gem>()->IsCollectable());
  // Leaves time to run back, so that the state checked below is the one the pet settles in and not
  // the end of the pickup run.
  s.hw.StepSeconds(2);
  EXPECT_TRUE(high->GetComponent<Gem>()->IsCollectable()) << "above the pet's reach";
  EXPECT_EQ(pet->CurrentState, PetStates::Follow) << "back beside her, the high pickup still detected";
  EXPECT_EQ(pet->Detector()->CollectableTargets().size(), 1u);
  EXPECT_EQ(GemManager::GetPlayerGemCacheCount(), 0);
}

TEST(PetGoTo, WinTargetLiesBesideTheCharacterTowardsTheCentreLine) {
  const float xs[] = {0, 1.5f, -1.5f};
  for (float x : xs) {
    SCOPED_TRACE(x);
    PetScene s;
    CharacterController* character = s.SpawnCharacter();
    character->transform()->SetPosition({x, 0.5f, 10});
    PetController* pet = s.SpawnPet(ItemId::CatWhite);
    // For x 0 and 1.5 the pet starts on the mirrored side, so it has to cross over to reach its
    // place.
    pet->transform()->SetPosition({x + 1, 0, 8});
    s.hw.Step(3);
    s.States().OnStateChanged.Raise(States::Win);
    s.hw.StepSeconds(4);
    // At x 1.5 the side is 1, so the target is x 0.5 and the mirrored spot 2.5. At -1.5 they are
    // -0.5 and -2.5. Both lie one unit ahead of the character, at z 11.
    const float side = engine::Mathf::Sign(x);  // 0 counts as the right side
    const Vector3 expected{x - side, 0, 11}, mirrored{x + side, 0, 11};
    const Vector3 at = pet->transform()->Position();
    // Height is left out, since only the place on the ground is compared.
    const Vector3 flat{at.x, 0, at.z};
    EXPECT_LT(Vector3::Distance(flat, expected), 1.0f);
    EXPECT_GT(Vector3::Distance(flat, mirrored), 1.5f);
    EXPECT_FALSE(pet->Movement()->JumpEnabled);
    EXPECT_TRUE(InState(*pet->AnimationController()->Animator(), PetAnimationController::kWin));
  }
}

TEST(PetSound, CallsAtTheStartThenEveryFiveToNineWholeSeconds) {
  PetScene s;
  PetController* pet = s.SpawnPet(ItemId::DogWhite);  // no character: nothing else runs on the level start
  auto* voice = pet->GetComponentInChildren<PetSoundController>();
  const auto plays = [] {
    const auto& events = engine::AudioSystem::Recorded();
    // Counts over the whole recording, so the results are running totals and not the plays since
    // the last check.
    return std::count_if(events.begin(), events.end(),
                         [](const engine::AudioEvent& e) { return e.clip == "Bark" && e.action == "play"; });
  };
  s.hw.StepSeconds(10);
  VurnGameManager::OnLevelStart.Raise();
  EXPECT_EQ(plays(), 0) << "not while no level is played";
  s.game->IsPlaying = true;
  VurnGameManager::OnLevelStart.Raise();
  EXPECT_EQ(plays(), 1);

  std::set<int> intervals;
  int completed = 0, last = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    s.hw.Step();
    // Interval is non-zero during a wait and 0 between two waits. A drop from non-zero to 0
    // therefore marks one finished wait, which must match one bark.
    const int interval = voice->Interval();
    if (interval) intervals.insert(interval);
    if (last && !interval) ++completed;
    last = interval;
  }
  EXPECT_GT(completed, 8);
  // The extra one is the bark at the level start, which no wait precedes.
  EXPECT_EQ(plays(), 1 + completed);
  for (int interval : intervals) {
    EXPECT_GE(interval, 5);
    EXPECT_LE(interval, 9);
  }
  // More than one length must occur, so a fixed interval within the limits would fail.
  EXPECT_GT(intervals.size(), 1u);

  pet->IsActive = false;
  const auto before = plays();
  // Twenty seconds exceed the longest wait of 9, so a wait still running when the pet was switched
  // off would have ended in a bark.
  s.hw.StepSeconds(20);
  EXPECT_EQ(plays(), before) << "a parked pet is silent";
}

}  // namespace
}  // namespace pruxa::test
