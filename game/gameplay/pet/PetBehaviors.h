#pragma once
#include <string_view>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "game/gameplay/pet/PetCollectableDetector.h"
#include "game/gameplay/pet/PetController.h"

namespace pruxa {

class PetAnimationController;
class PetMovementController;

// Base of the pet's state behaviours: on entry it takes the pet's brain, body and transform from the animator's
// object.
class PetBehavior : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 protected:
  static void Log(std::string_view message);
  PetMovementController* Movement() const;
  PetAnimationController* Animation() const;
  // Run speed from the distance to the character: the default up close, `maxSpeed` from `catchUp.y` on.
  void CatchUp(engine::Vector2 catchUp, float maxSpeed) const;
  // Steers towards `d`, slowing to a stop within `minDistance`, and faces the velocity while it moves.
  void Approach(engine::Vector3 d, float minDistance) const;
  void FaceVelocity(bool whenMoving) const;
  void ResetSpeed() const;

  engine::Ref<PetController> Controller;
  engine::Ref<engine::Rigidbody> Rigidbody;
  engine::Ref<engine::Transform> Transform;
};

class PetIdleBehavior : public PetBehavior {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

// A state that runs faster the farther the character is, and leaves the default speed behind on exit.
class PetCatchUpBehavior : public PetBehavior {
 public:
  engine::Vector2 CatchUpDistance{2, 6};
  float MaxSpeed = 12;

  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 protected:
  void CatchUp() const { PetBehavior::CatchUp(CatchUpDistance, MaxSpeed); }
};

class PetFollowCharacterBehavior : public PetCatchUpBehavior {
 public:
  float MinDistance = 1.2f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

class PetCollectGemBehavior : public PetCatchUpBehavior {
 public:
  float MaxCollectHeight = 1;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  // False (and back to following) when no detected pickup is left to collect.
  bool PickTarget();

  PetCollectableDetector::Target currentTarget_;
};

class PetCarryBehavior : public PetBehavior {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  engine::Sequence seq_;
};

class PetJumpBehavior : public PetBehavior {
 public:
  float JumpFollowSpeed = 0.1f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

// Runs to a place near the character, then plays its end pose once grounded: the fail and win behaviours.
class PetGoToBehavior : public PetBehavior {
 public:
  float MaxSpeed = 6;
  float StopDistance = 0.5f;
  float Drag = 8;

  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 protected:
  void Begin();
  virtual engine::Vector3 Destination() const = 0;
  virtual void Arrive(engine::Vector3 flatToTarget) = 0;

  bool sequenceFinished_ = false;
};

class PetFailBehavior : public PetGoToBehavior {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 protected:
  engine::Vector3 Destination() const override;
  void Arrive(engine::Vector3 flatToTarget) override;

 private:
  engine::Ref<engine::Component> target_;
};

class PetWinBehavior : public PetGoToBehavior {
 public:
  engine::Vector3 Offset{1, 0, 1};

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 protected:
  engine::Vector3 Destination() const override { return targetPosition_; }
  void Arrive(engine::Vector3 flatToTarget) override;

 private:
  engine::Vector3 targetPosition_;
};

class PetPodiumBehavior : public PetBehavior {
 public:
  engine::Vector3 WalkOffset{1, 0, -0.5f};
  float MinDistance = 0.3f;

  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace pruxa
