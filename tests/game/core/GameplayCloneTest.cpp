/*
 * Builds a character with a pet by hand, fills its fields, clones it and compares the copy field
 * by field. References are set up both into the character's hierarchy and out of it, and events
 * get handlers, so that the different copying rules are all put to the test. The order matters:
 * everything is set before Instantiate, and the world is not stepped in between, so the values
 * compared are the ones written here. A new field on one of these components needs both a value
 * before the clone and a check after it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigConstraints.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/runner/LockedTouchInputModule.h"
#include "game/gameplay/pet/PetController.h"
#include "game/gameplay/pet/PetMovementController.h"
#include "game/gameplay/motion/SplitController.h"
#include "game/services/ParticleSpawner.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa {
namespace {

using engine::GameObject;
using engine::Vector3;

// Cloning a live character with its pet copies every field the compiler knows of: a Ref into the source's own
// hierarchy points at the copy, one out of it is kept, and no event of the copy carries the source's handlers.
TEST(GameplayClone, EveryFieldOfTheCharacterAndPetIsCopied) {
  // Declared first and so destroyed last, after the input module below.
  engine::test::HeadlessWorld hw;
  // These stand outside the source's hierarchy: the copy has to keep pointing at these very
  // objects.
  GameObject* outside = GameObject::Create("outside");
  auto* outsideBody = outside->AddComponent<engine::Rigidbody>();
  auto* outsideRig = outside->AddComponent<engine::Rig>();
  // The test keeps ownership; the source and its copy merely share the pointer.
  auto input = std::make_unique<LockedTouchInputModule>();

  GameObject* src = GameObject::Create("source");
  src->AddComponent<engine::Rigidbody>();
  src->AddComponent<engine::Animator>();
  auto* box = src->AddComponent<engine::BoxCollider>();
  // Three different sides, so that a mixed-up axis would show.
  box->SetSize({1, 2, 3});
  auto* splitRig = src->AddComponent<engine::Rig>();
  auto* spineConstraint = src->AddComponent<engine::OverrideTransform>();
  auto* ik = src->AddComponent<engine::TwoBoneIKConstraint>();
  GameObject* spine = GameObject::Create("spine", src->transform());
  auto* kiss = GameObject::Create("kiss", src->transform())->AddComponent<ParticleSpawner>();
  // The pet hangs below the character, so one Instantiate call copies both and can link the copies
  // to each other.
  GameObject* pets = GameObject::Create("pets", src->transform());
  auto* heel = src->AddComponent<HeelController>();
  auto* body = src->AddComponent<CharacterController>();
  auto* states = src->AddComponent<CharacterStateController>();
  auto* split = src->AddComponent<SplitController>();
  GameObject* petObject = GameObject::Create("pet", pets->transform());
  petObject->AddComponent<engine::Rigidbody>();
  petObject->AddComponent<engine::Animator>();
  auto* petMove = petObject->AddComponent<PetMovementController>();
  auto* pet = petObject->AddComponent<PetController>();

  // Give each field a value other than its default, or a field that was not copied would still
  // pass its check.
  heel->CollectCounter = 4;
  heel->LoseCounter = 2;
  heel->Height = 7;
  // Without a handler on the source, the count of zero on the copy would prove nothing.
  heel->OnHeightChanged.Add([](int) {});
  body->ForwardCacheSpeed = 3;
  body->IsActive = true;
  body->StepEnabled = false;
  body->SnapSpeed = 0.7f;
  body->ForwardSpeed = 9;
  body->MaxStepHeight = 1.5f;
  body->ModelHeight = 2.5f;
  body->RotationSpeed = 0.4f;
  body->UseBounds = false;
  body->DisableRotation = true;
  body->Bounds = CharacterBounds({1, 2, 3}, engine::Quaternion::Euler({0, 30, 0}), {4, 5});
  body->SpineRotate = spine->transform();
  body->BellyRotateMultiplier = 21;
  body->KissParticle = kiss;
  body->PetParent = pets->transform();
  // Fills the movement buffer, which is private state reached through MovementBuffer. A step
  // before the clone could use it up.
  body->MoveUnscaled({0.5f, 0, 0.25f});
  body->OnStepped.Add([](int, float) {});
  states->NewIntroRotation = {1, 2, 3};
  states->WoohooSoundBool = false;
  states->FailYLevel = -7;
  states->SetGender(true);
  states->SetInputModule(input.get());
  states->SetState(CharacterStateController::States::Slide);
  split->controller = body;
  split->heelController = heel;
  split->boxCollider = box;
  // One rig reference leads out of the hierarchy and the other into it, so the same struct has to
  // keep one and redirect the other.
  split->rig.ikRig = outsideRig;
  split->rig.splitRig = splitRig;
  split->rig.spineConstraint = spineConstraint;
  split->rig.ikConstraints = {ik};
  // The same constraint stands twice, to check that a list keeps its length and that its second
  // entry is redirected too.
  split->rig.splitConstraints = {ik, ik};
  split->rig.spinePosition = {0, 0.5f, 0};
  // The collider reference and its size have to be set by now: {1, 2, 3} is what the copy must
  // later report as its default size.
  split->EnableSplit();  // keeps the box's size as the default
  split->OnSplit.Add([] {});
  petMove->DefaultSpeed = 5;
  petMove->JumpLayer = 6;
  petMove->RayStartOffset = {0, 1, 2};
  petMove->JumpHeightOffset = 0.3f;
  petMove->JumpEnabled = false;
  petMove->Speed = 11;
  petMove->Target = outsideBody;
  petMove->FollowSpeed = 4;
  petMove->UseFollow = true;
  petMove->IsGrounded = true;
  petMove->OnJumped.Add([] {});
  pet->InitializeCharacter(body);  // active, bound, listening to the character's states
  // Comes after InitializeCharacter, so that Carry is the state the pet is in when it is copied.
  pet->SetState(PetStates::Carry);
  pet->OnStateChanged.Add([](PetStates) {});

  // Under an inactive holder the copies do not wake, so nothing overwrites what was copied.
  GameObject* holder = GameObject::Create("holder");
  // The holder has to be inactive before Instantiate runs; switching it off afterwards would be
  // too late to keep the copies asleep.
  holder->SetActive(false);
  GameObject* copy = engine::Instantiate(*src, holder->transform());
  ASSERT_NE(copy, nullptr);
  auto* heelCopy = copy->GetComponent<HeelController>();
  auto* bodyCopy = copy->GetComponent<CharacterController>();
  auto* statesCopy = copy->GetComponent<CharacterStateController>();
  auto* splitCopy = copy->GetComponent<SplitController>();
  // The copies sit under an inactive holder, so the search has to include inactive objects.
  auto* petCopy = copy->GetComponentInChildren<PetController>(true);
  auto* petMoveCopy = copy->GetComponentInChildren<PetMovementController>(true);
  // Stops here if a component is missing, as the checks below use these pointers without testing
  // them.
  ASSERT_TRUE(heelCopy && bodyCopy && statesCopy && splitCopy && petCopy && petMoveCopy);
  // Looked up by name in the copy itself, which gives the expected targets without relying on the
  // references being checked.
  engine::Transform* spineCopy = copy->transform()->Find("spine");
  engine::Transform* petsCopy = copy->transform()->Find("pets");

  EXPECT_EQ(heelCopy->CollectCounter, 4);
  EXPECT_EQ(heelCopy->LoseCounter, 2);
  EXPECT_EQ(heelCopy->Height, 7);
  EXPECT_EQ(heelCopy->OnHeightChanged.Count(), 0u);
  // The source keeps its own handler: cloning neither moves nor clears it.
  EXPECT_EQ(heel->OnHeightChanged.Count(), 1u);

  EXPECT_EQ(bodyCopy->ForwardCacheSpeed, 3);
  EXPECT_TRUE(bodyCopy->IsActive);
  EXPECT_FALSE(bodyCopy->StepEnabled);
  EXPECT_FLOAT_EQ(bodyCopy->SnapSpeed, 0.7f);
  EXPECT_EQ(bodyCopy->ForwardSpeed, 9);
  EXPECT_FLOAT_EQ(bodyCopy->MaxStepHeight, 1.5f);
  EXPECT_FLOAT_EQ(bodyCopy->ModelHeight, 2.5f);
  EXPECT_FLOAT_EQ(bodyCopy->RotationSpeed, 0.4f);
  EXPECT_FALSE(bodyCopy->UseBounds);
  EXPECT_TRUE(bodyCopy->DisableRotation);
  EXPECT_EQ(bodyCopy->Bounds.Center, (Vector3{1, 2, 3}));
  EXPECT_EQ(bodyCopy->Bounds.Size, (engine::Vector2{4, 5}));
  // The bounds were turned about the y axis alone, so this component shows whether the turn was
  // copied.
  EXPECT_FLOAT_EQ(bodyCopy->Bounds.Rotation.y, body->Bounds.Rotation.y);
  EXPECT_EQ(bodyCopy->SpineRotate.Get(), spineCopy);
  EXPECT_EQ(bodyCopy->BellyRotateMultiplier, 21);
  EXPECT_EQ(bodyCopy->KissParticle.Get(), copy->transform()->Find("kiss")->GetComponent<ParticleSpawner>());
  EXPECT_EQ(bodyCopy->PetParent.Get(), petsCopy);
  EXPECT_EQ(bodyCopy->MovementBuffer(), (Vector3{0.5f, 0, 0.25f}));
  // The body reached through the component must be the copy's own, or moving the copy would push
  // the source.
  EXPECT_EQ(bodyCopy->Rigidbody(), copy->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(bodyCopy->OnStepped.Count(), 0u);

  EXPECT_EQ(statesCopy->NewIntroRotation, (Vector3{1, 2, 3}));
  EXPECT_FALSE(statesCopy->WoohooSoundBool);
  EXPECT_EQ(statesCopy->FailYLevel, -7);
  EXPECT_TRUE(statesCopy->GetGender());
  EXPECT_EQ(statesCopy->Input(), input.get()) << "a data asset outside the hierarchy is kept";
  EXPECT_EQ(statesCopy->GetState(), CharacterStateController::States::Slide);
  EXPECT_EQ(statesCopy->OnStateChanged.Count(), 0u) << "the source's pet does not listen to the copy";
  // The one listener is the source's pet, bound by InitializeCharacter; the pet's copy has not
  // been added to it.
  EXPECT_EQ(states->OnStateChanged.Count(), 1u);

  EXPECT_EQ(splitCopy->controller.Get(), bodyCopy);
  EXPECT_EQ(splitCopy->heelController.Get(), heelCopy);
  EXPECT_EQ(splitCopy->boxCollider.Get(), copy->GetComponent<engine::BoxCollider>());
  EXPECT_EQ(splitCopy->rig.ikRig.Get(), outsideRig);
  EXPECT_EQ(splitCopy->rig.splitRig.Get(), copy->GetComponent<engine::Rig>());
  EXPECT_EQ(splitCopy->rig.spineConstraint.Get(), copy->GetComponent<engine::OverrideTransform>());
  auto* ikCopy = copy->GetComponent<engine::TwoBoneIKConstraint>();
  ASSERT_EQ(splitCopy->rig.ikConstraints.size(), 1u);
  EXPECT_EQ(splitCopy->rig.ikConstraints[0].Get(), ikCopy);
  ASSERT_EQ(splitCopy->rig.splitConstraints.size(), 2u);
  EXPECT_EQ(splitCopy->rig.splitConstraints[1].Get(), ikCopy);
  EXPECT_EQ(splitCopy->rig.spinePosition, (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(splitCopy->DefaultColliderSize(), (Vector3{1, 2, 3}));
  EXPECT_EQ(splitCopy->OnSplit.Count(), 0u);

  EXPECT_EQ(petMoveCopy->DefaultSpeed, 5);
  EXPECT_EQ(petMoveCopy->JumpLayer, 6);
  EXPECT_EQ(petMoveCopy->RayStartOffset, (Vector3{0, 1, 2}));
  EXPECT_FLOAT_EQ(petMoveCopy->JumpHeightOffset, 0.3f);
  EXPECT_FALSE(petMoveCopy->JumpEnabled);
  EXPECT_EQ(petMoveCopy->Speed, 11);
  EXPECT_EQ(petMoveCopy->Target.Get(), outsideBody);
  EXPECT_EQ(petMoveCopy->FollowSpeed, 4);
  EXPECT_TRUE(petMoveCopy->UseFollow);
  EXPECT_TRUE(petMoveCopy->IsGrounded);
  EXPECT_EQ(petMoveCopy->Rigidbody(), petMoveCopy->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(petMoveCopy->OnJumped.Count(), 0u);

  EXPECT_EQ(petCopy->CurrentState, PetStates::Carry);
  EXPECT_TRUE(petCopy->IsActive);
  // The link to the character is redirected although no listener came with it: the copied pet
  // knows its character but does not hear its state changes.
  EXPECT_EQ(petCopy->Character(), bodyCopy);
  EXPECT_EQ(petCopy->Movement(), petMoveCopy);
  EXPECT_EQ(petCopy->OnStateChanged.Count(), 0u);
}

}  // namespace
}  // namespace pruxa
