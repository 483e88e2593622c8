/*
 * Moves and poses the pet through behaviours attached to the states of its animator. Entering a
 * state first caches the controller, body and transform; the updates then steer through the
 * movement controller and turn the model through the animation controller. Follow and collect hand
 * over to each other by calling SetState on the controller. Carry and jump make the body kinematic
 * on entry, so their exits have to run to give it back to physics.
 */
#include "game/gameplay/pet/PetBehaviors.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/pet/PetAnimationController.h"
#include "game/gameplay/pet/PetMovementController.h"
#include "game/gameplay/pet/PetTarget.h"

namespace pruxa {

using engine::Animator;
using engine::AnimatorStateInfo;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The character's position with `offset` taken towards the runway's centre line and added along z.
Vector3 BesideCharacter(Vector3 character, Vector3 offset) {
  // With an offset x of 1, a character at x = 2 gives 1 and one at x = -2 gives -1. Near the
  // middle the result crosses the line: x = 0.5 gives -0.5.
  return {character.x - Mathf::Sign(character.x) * offset.x, character.y, character.z + offset.z};
}

}  // namespace

// Overrides call this before anything else, because Movement() and Animation() go through
// Controller and give null until it is set.
void PetBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  Controller = animator.GetComponent<PetController>();
  Rigidbody = animator.GetComponent<engine::Rigidbody>();
  Transform = animator.transform();
}

void PetBehavior::Log(std::string_view message) { engine::Log::Warning("[PET_BEHAVIOR] " + std::string(message)); }

PetMovementController* PetBehavior::Movement() const {
  return Controller ? Controller->Movement() : nullptr;
}

PetAnimationController* PetBehavior::Animation() const {
  return Controller ? Controller->AnimationController() : nullptr;
}

void PetBehavior::CatchUp(engine::Vector2 catchUp, float maxSpeed) const {
  PetMovementController* movement = Movement();
  CharacterController* character = Controller ? Controller->Character() : nullptr;
  if (!movement || !character || !Transform) return;
  const float distance = (character->Position() - Transform->Position()).Magnitude();
  // With a catch-up range of 2 to 6, a distance of 4 is halfway, so the speed lies midway between
  // the default and maxSpeed.
  movement->Speed = Mathf::Lerp(movement->DefaultSpeed, maxSpeed, Mathf::InverseLerp(catchUp.x, catchUp.y, distance));
}

void PetBehavior::Approach(Vector3 d, float minDistance) const {
  PetMovementController* movement = Movement();
  if (!movement) return;
  const float length = d.Magnitude();
  // The push fades over the last unit before minDistance. With 1.2, a distance of 3 gives full
  // strength, 1.7 gives 0.5 and 1 gives 0, so the pet settles instead of running into its goal.
  movement->Move(d.Normalized() * std::min(std::max(length - minDistance, 0.0f), 1.0f));
  FaceVelocity(true);
}

void PetBehavior::FaceVelocity(bool whenMoving) const {
  PetAnimationController* animation = Animation();
  if (!animation || !Rigidbody) return;
  const Vector3 v = Rigidbody->Velocity();
  // A velocity near zero has no useful direction, so the pet keeps the rotation it had.
  if (whenMoving && v.SqrMagnitude() < 0.001f) return;
  animation->SetRotation(v.Normalized());
}

void PetBehavior::ResetSpeed() const {
  if (PetMovementController* movement = Movement()) movement->Speed = movement->DefaultSpeed;
}

void PetIdleBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetBehavior::OnStateEnter(animator, info, layer);
  if (PetAnimationController* animation = Animation()) animation->SetIdle();
  // The drag brings the pet to rest; the exit sets it back to 0 so that it does not slow the next
  // state's run.
  if (Rigidbody) Rigidbody->SetDrag(2);
}

void PetIdleBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) {
  Log(engine::Format("Before {0}:{1}:{2}", animator.gameObject()->Name(), info.nameHash, layer));
  Log("After");
  if (!Rigidbody) {
    Log("RigidBodyCheck");
    return;
  }
  Log("Rigidbody drag before set");
  Rigidbody->SetDrag(0);
  Log("Rigidbody drag after set");
}

void PetFollowCharacterBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetBehavior::OnStateEnter(animator, info, layer);
  if (PetAnimationController* animation = Animation()) animation->SetFollow();
}

void PetFollowCharacterBehavior::OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
  if (!Controller || !Transform) return;
  // Pickups out of the collect state's reach would hold the pet there instead of following.
  const auto* collect = animator.GetBehaviour<PetCollectGemBehavior>();
  // Without a collect behaviour there is no height limit to match, so a pickup at any height
  // counts.
  const float reach = collect ? collect->MaxCollectHeight : Mathf::Infinity;
  if (PetCollectableDetector* detector = Controller->Detector();
      detector && detector->FirstCollectable(Transform->Position(), reach).Get()) {
    // Leaves before the steering below, so the pet is not sent towards the character in the same
    // update that switches to collecting.
    Controller->SetState(PetStates::Collect);
    return;
  }
  CharacterController* character = Controller->Character();
  if (!character) return;
  CatchUp();
  Approach(character->Position() - Transform->Position(), MinDistance);
}

// The speed lives on the movement controller that the states share, so a raised one would carry
// over into the next state.
void PetCatchUpBehavior::OnStateExit(Animator&, const AnimatorStateInfo&, int) { ResetSpeed(); }

void PetCollectGemBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetBehavior::OnStateEnter(animator, info, layer);
  PickTarget();
}

// Uses the same reach as the check in the follow state; if the two differed, the pet could flip
// between the states over a pickup that only one of them accepts. A missing detector or transform
// counts as nothing found.
bool PetCollectGemBehavior::PickTarget() {
  PetCollectableDetector* detector = Controller ? Controller->Detector() : nullptr;
  // Only pickups within reach, so one lying too high never holds the pet here.
  currentTarget_ = detector && Transform ? detector->FirstCollectable(Transform->Position(), MaxCollectHeight)
                                         : PetCollectableDetector::Target{};
  if (currentTarget_.Get()) return true;
  if (Controller) Controller->SetState(PetStates::Follow);
  return false;
}

void PetCollectGemBehavior::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
  IPetCollectable* target = currentTarget_.Get();
  // The pickup may have been destroyed since it was picked, so this update only chooses another.
  if (!target || !Rigidbody) {
    PickTarget();
    return;
  }
  CatchUp();
  Vector3 v = target->Position() - Rigidbody->Position();
  // Tested again on each update, since the pickup can stop being collectable or the height
  // difference can change while the pet runs. On failure the next target is picked.
  if (target->IsCollectable() && v.y <= MaxCollectHeight) {
    // Height is dropped before measuring the distance. A gem 0.9 up and 0.5 to the side is reached
    // at 0.25 squared; with its height it would be 1.06 and the pet would keep running.
    v.y = 0;
    if (v.SqrMagnitude() > 1) {
      if (PetMovementController* movement = Movement()) movement->Move(v.Normalized());
      FaceVelocity(true);
      return;
    }
    target->OnCollect(CollectorType::Pet);
    // Taken off the list before the next pick, without waiting for the pickup to leave the
    // trigger.
    if (PetCollectableDetector* detector = Controller->Detector()) detector->RemoveCollectable(target);
  }
  PickTarget();
}

void PetCollectGemBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetCatchUpBehavior::OnStateExit(animator, info, layer);
  currentTarget_ = {};
}

void PetCarryBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetBehavior::OnStateEnter(animator, info, layer);
  // Keeps physics from moving the pet while the tweens place it on the holder.
  if (Rigidbody) Rigidbody->SetIsKinematic(true);
  if (PetAnimationController* animation = Animation()) animation->SetCarry();
  CharacterController* character = Controller ? Controller->Character() : nullptr;
  engine::Transform* holder = character ? character->PetParent.Get() : nullptr;
  if (!holder || !Transform) return;
  engine::Transform& pet = *Transform;
  pet.SetParent(holder, true);
  // A sequence left from an earlier carry would otherwise write to the same transform as the new
  // one.
  seq_.Kill();
  seq_ = engine::Tweens::NewSequence();
  // Hop onto the holder's origin, wait, then turn to its rotation: 1 + 0.75 + 0.25, two seconds in
  // all.
  seq_.Append(engine::Tweens::LocalJump(pet, Vector3::Zero(), 0.015f, 1, 1))
      .AppendInterval(0.75f)
      .Append(engine::Tweens::LocalRotate(pet, Vector3::Zero(), 0.25f));
  seq_.SetTarget(pet);
  // The callback captures a Ref and not the bare pointer, so a pet destroyed before the sequence
  // completes is skipped.
  engine::Ref<engine::Transform> held = &pet;
  seq_.OnComplete([held] {
    if (engine::Transform* t = held.Get()) t->SetLocalPosition(Vector3::Zero());
  });
}

void PetCarryBehavior::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
  PetAnimationController* animation = Animation();
  if (!animation || !Transform) return;
  const Vector3 local = Transform->LocalPosition();
  // One unit away or more, the pet looks along the way back to the local origin: at (0, 0, 2) that
  // is (0, 0, -1). Closer in, it takes the holder's rotation.
  if (local.Magnitude() >= 1) {
    animation->SetRotation(Quaternion::LookRotation(-local.Normalized()));
  } else if (engine::Transform* holder = Transform->Parent()) {
    animation->SetRotation(holder->Rotation());
  }
}

void PetCarryBehavior::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
  // Stopped before the pet is detached, because the tweens write local values that are meant
  // relative to the holder.
  seq_.Kill();
  if (Rigidbody) Rigidbody->SetIsKinematic(false);
  if (Transform) {
    Transform->SetParent(nullptr, true);
    Transform->SetRotation(Quaternion::Identity());
  }
  // Tosses the pet off with x from -3 to 3, where a random value of 0.5 gives 0. This comes after
  // the kinematic flag is cleared, since a velocity moves only a body under physics.
  if (Rigidbody) Rigidbody->SetVelocity({engine::Random::Value() * 6 - 3, 4, 4});
}

void PetJumpBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetBehavior::OnStateEnter(animator, info, layer);
  if (PetAnimationController* animation = Animation()) animation->SetJump();
  if (PetMovementController* movement = Movement()) {
    CharacterController* character = Controller->Character();
    // Target and follow speed are in place before UseFollow is switched on. From then on this
    // state's update only turns the model.
    movement->Target = character ? character->Rigidbody() : nullptr;
    movement->FollowSpeed = JumpFollowSpeed;
    movement->UseFollow = true;
  }
  if (Rigidbody) Rigidbody->SetIsKinematic(true);
}

void PetJumpBehavior::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
  CharacterController* character = Controller ? Controller->Character() : nullptr;
  PetAnimationController* animation = Animation();
  if (character && animation && Transform) animation->SetRotation(character->Position() - Transform->Position());
}

void PetJumpBehavior::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
  if (PetMovementController* movement = Movement()) movement->UseFollow = false;
  if (Rigidbody) Rigidbody->SetIsKinematic(false);
}

// Needs the controller cached by the base OnStateEnter. Clearing the flag lets a state entered
// again run and arrive anew.
void PetGoToBehavior::Begin() {
  sequenceFinished_ = false;
  if (PetMovementController* movement = Movement()) {
    movement->JumpEnabled = false;
    movement->Speed = MaxSpeed;
  }
}

void PetGoToBehavior::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
  if (sequenceFinished_ || !Rigidbody) return;
  // Only the distance on the ground counts, so a pet above its goal is already there and just has
  // to land.
  const Vector3 v = Flat(Destination() - Rigidbody->Position());
  if (v.Magnitude() > StopDistance) {
    if (PetMovementController* movement = Movement()) movement->Move(v.Normalized());
    FaceVelocity(false);
    return;
  }
  const PetMovementController* movement = Movement();
  // At the goal but still in the air: no more steering, and the end pose waits for the ground.
  if (!movement || !movement->IsGrounded) return;
  Arrive(v);
  Rigidbody->SetDrag(Drag);
  // Later updates now return at once, so Arrive runs a single time for each Begin.
  sequenceFinished_ = true;
}

void PetFailBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetBehavior::OnStateEnter(animator, info, layer);
  CharacterController* character = Controller ? Controller->Character() : nullptr;
  target_ = character ? character->GetComponentInChildren<PetTarget>(true) : nullptr;
  Begin();
}

Vector3 PetFailBehavior::Destination() const {
  if (const auto* target = dynamic_cast<const PetTarget*>(target_.Get())) return target->Position();
  // A character without the marker: her own position.
  CharacterController* character = Controller ? Controller->Character() : nullptr;
  // With no character the distance becomes 0 and the pet arrives where it stands. OnStateUpdate
  // has checked Rigidbody before it asks for the destination.
  return character ? character->Position() : Rigidbody->Position();
}

void PetFailBehavior::Arrive(Vector3 flatToTarget) {
  if (PetAnimationController* animation = Animation()) {
    animation->TriggerFail();
    animation->SetRotation(flatToTarget);
  }
}

void PetWinBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
  PetBehavior::OnStateEnter(animator, info, layer);
  CharacterController* character = Controller ? Controller->Character() : nullptr;
  // Fixed on entry, while the fail destination is read again on each update. With the default
  // offset, a character at x = 2, z = 10 gives x = 1, z = 11.
  targetPosition_ = character ? BesideCharacter(character->Position(), {Offset.x, 0, Offset.z})
                              : (Rigidbody ? Rigidbody->Position() : Vector3::Zero());
  Begin();
}

void PetWinBehavior::Arrive(Vector3) {
  PetAnimationController* animation = Animation();
  if (!animation) return;
  animation->TriggerWin();
  // Flattened so that the pet turns to the character without tilting.
  if (CharacterController* character = Controller->Character())
    animation->SetRotation(Flat(character->Position() - Rigidbody->Position()));
}

void PetPodiumBehavior::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
  CharacterController* character = Controller ? Controller->Character() : nullptr;
  if (!character || !Transform) return;
  // Worked out on each update, so the pet walks along with her. With the default offset, a
  // character at x = 2, z = 10 puts the goal at x = 1, z = 9.5, half a unit back.
  const Vector3 target = BesideCharacter(character->Position(), {WalkOffset.x, 0, WalkOffset.z});
  Approach(target - Transform->Position(), MinDistance);
}

}  // namespace pruxa
