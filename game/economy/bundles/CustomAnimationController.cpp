/*
 * Plays a queue of animator steps and, beside it, a list of timed actions. StartSimulation starts
 * both; each StartAnimation call uses up the front step, and the wait it starts calls
 * StartAnimation again until the deque is empty. The steps are consumed, so a later run needs the
 * deque filled again, while the action list stays and can be replayed.
 */
#include "game/economy/bundles/CustomAnimationController.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void CustomAnimationController::Awake() {
  if (engine::Animator* animator = Animator.Get()) animator->SetFireEvents(!DisableAnimatorEvent);
}

void CustomAnimationController::Start() {
  if (StartOnEnable) StartSimulation();
}

// Returns false for a name it does not handle, so the caller can tell that the event was not taken
// here.
bool CustomAnimationController::OnAnimationEvent(const engine::AnimationEvent& event) {
  const std::string& name = event.functionName;
  if (name == "PlayAnimation") PlayAnimation(event.stringParameter);
  else if (name == "DropTheMic") DropTheMic();
  else if (name == "JumpFall") JumpFall();
  else if (name == "MoveNolvethPlatform") MoveNolvethPlatform();
  else return false;
  return true;
}

void CustomAnimationController::StartSimulation() {
  StartAnimation();
  StartRoutine(StartEventList());
}

void CustomAnimationController::StartAnimation() {
  if (AnimationStates.empty()) return;
  AnimationState& state = AnimationStates.front();
  state.OnStart.Raise();
  engine::Animator* animator = Animator.Get();
  if (animator) animator->SetTrigger(state.Name);
  // The wait gets the time by value because the step it came from is destroyed by pop_front while
  // the wait is still pending.
  StartRoutine(WaitAnimationState(state.Time));
  if (animator && state.UsePos)
    engine::Tweens::LocalMove(*animator->transform(), state.TargetPos, state.Time).SetEase(engine::Ease::Linear);
  if (animator) animator->SetApplyRootMotion(state.UseRootMotion);
  // The wait resumes a frame later at the earliest, so the next state is read only after this one is gone.
  AnimationStates.pop_front();
}

engine::Routine CustomAnimationController::WaitAnimationState(float time) {
  co_await engine::Wait::Seconds(time);
  StartAnimation();
}

engine::Routine CustomAnimationController::StartEventList() {
  for (size_t i = 0; i < EventStates.size(); ++i) {
    // Each time is a gap after the previous action, not an offset from the start: times of 1 and 2
    // raise their actions at about 1 and 3 seconds.
    co_await engine::Wait::Seconds(EventStates[i].Time);
    EventStates[i].Action.Raise();
  }
}

void CustomAnimationController::PlayAnimation(const std::string& state) {
  if (engine::Animator* animator = Animator.Get()) animator->SetTrigger(state);
}

void CustomAnimationController::DropTheMic() {
  engine::Rigidbody* mic = Mic.Get();
  if (!mic) return;
  // Detached before physics takes over, so the falling mic no longer follows the model's
  // hierarchy.
  mic->transform()->SetParent(nullptr, true);
  mic->SetIsKinematic(false);
  mic->SetUseGravity(true);
}

void CustomAnimationController::JumpFall() {
  engine::Tweens::LocalMove(*transform(), kJumpFallPos, 0.3f).SetEase(engine::Ease::InQuad);
}

void CustomAnimationController::MoveNolvethPlatform() {
  if (engine::Transform* parent = transform()->Parent())
    engine::Tweens::LocalMoveY(*parent, 0, 1.5f).SetEase(engine::Ease::OutCubic);
}

}  // namespace pruxa
