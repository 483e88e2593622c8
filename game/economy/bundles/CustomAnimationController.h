#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"

namespace pruxa {

// A showcase model's script: animator triggers played once each for their time, with an optional move, and
// timed actions; its step operations are also reachable from animation events by name.
class CustomAnimationController : public engine::Component {
  ENGINE_TYPE(CustomAnimationController)
 public:
  struct AnimationState {
    std::string Name;
    float Time = 0;
    bool UsePos = false;
    bool UseRootMotion = true;
    engine::Vector3 TargetPos;
    engine::Event<> OnStart;
  };
  struct EventState {
    engine::Event<> Action;
    float Time = 0;
  };

  static constexpr engine::Vector3 kJumpFallPos{-0.0034998858f, -0.00078993343f, 0.0011598998f};

  // Editor data. Events keep their listeners only where they were added (a copy starts empty), so the steps
  // live in a deque, which never moves an element when the front one goes, and the actions are bound after
  // the list is complete.
  engine::Ref<engine::Animator> Animator;
  std::deque<AnimationState> AnimationStates;
  std::vector<EventState> EventStates;
  engine::Ref<engine::Rigidbody> Mic;
  bool StartOnEnable = false;
  bool DisableAnimatorEvent = false;

  void Awake() override;
  void Start() override;
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

  void StartSimulation();
  void StartAnimation();
  void PlayAnimation(const std::string& state);
  void DropTheMic();
  void JumpFall();
  void MoveNolvethPlatform();

 private:
  engine::Routine WaitAnimationState(float time);
  engine::Routine StartEventList();
};

}  // namespace pruxa
