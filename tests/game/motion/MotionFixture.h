#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/MotionContent.h"
#include "game/gameplay/runner/InputModule.h"
#include "tests/game/runway/RunwayFixture.h"

namespace pruxa::test {

// Steering whose per-frame drag the test sets: Delta.x stays as given until changed.
struct SetInput : InputModule {
  void Update() override {}
  void SetDelta(float x) { delta_ = {x, 0}; }
};

// The runway character with scripted steering, started, plus the motion sections' templates.
struct MotionScene : RunwayScene {
  std::unique_ptr<SetInput> input = std::make_unique<SetInput>();

  MotionScene() {
    RegisterMotionContent();
    Spawn();
    States()->SetInputModule(input.get());
  }

  // The level started and walking at the level's speed.
  void Run() {
    StartLevel();
    hw.StepSeconds(1);
  }
  engine::Animator* Animator() const { return character->GetComponent<engine::Animator>(); }
  template <class B>
  B* Behaviour() const {
    return Animator()->GetBehaviour<B>();
  }
  // Switches state as a trigger would and runs frames until the animator stands in it.
  void Enter(CharacterStateController::States state) {
    States()->SetState(state);
    hw.StepUntil([&] { return Animator()->GetCurrentStateInfo(0).IsName(engine::EnumName(state)); }, 10);
  }
  engine::BoxCollider* BodyBox() const { return character->GetComponent<engine::BoxCollider>(); }
};

}  // namespace pruxa::test
