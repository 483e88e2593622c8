#include "game/gameplay/motion/ZiplineBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

using engine::Mathf;

namespace {
// Without a game manager (a bare character) the body is treated as in play.
bool LevelPlaying() { return !GameManager::Instance || GameManager::Instance->IsPlaying; }
}  // namespace

void ZiplineBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  pathFollower_ = animator.GetComponent<PathFollower>();
  colliderController_ = animator.GetComponent<CollectorColliderController>();
  heightController_ = animator.GetComponent<ModelHeightController>();
  stateController_ = animator.GetComponent<CharacterStateController>();
  started_ = false;
  if (pathFollower_) pathFollower_->Speed = kStartSpeed;
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  cachedConfig_ = std::make_shared<NewCameraConfig>();
  if (rig) {
    cachedConfig_->ReadFromCameraController(*rig);
    if (ZiplineConfig) ZiplineConfig->ApplyConfig(rig);
  }
  SetupCharacter();
  if (inputModule_) inputModule_->SetSensitivity(Sensitivity);
}

void ZiplineBehavior::SetupCharacter() {
  if (controller_) {
    controller_->IsActive = false;
    controller_->SetRigsActive(false);
  }
  if (heightController_) heightController_->MoveToSplitHeight();
  if (engine::Rigidbody* body = rigidbody_.Get()) {
    body->SetIsKinematic(true);
    body->SetDetectCollisions(false);
    const pruxa::Path* path = pathFollower_ ? pathFollower_->Path() : nullptr;
    // Without an assigned path she hangs where she is until another state is set.
    const engine::Vector3 start = path ? path->StartPosition() : body->Position();
    moveToStart_ = engine::Tweens::Move(*body, start, kMoveToStartDuration)
                       .SetUpdate(engine::UpdatePhase::Fixed)
                       .OnComplete([this] { SetActive(); });
  }
  if (colliderController_) colliderController_->SwitchToZiplineCollider();
}

void ZiplineBehavior::SetActive() {
  // A level that ended meanwhile (a fail turns the animator off, so no exit runs) keeps the follower off.
  if (!LevelPlaying()) return;
  started_ = true;
  if (pathFollower_) pathFollower_->IsActive = true;
  if (rigidbody_) rigidbody_->SetDetectCollisions(true);
}

void ZiplineBehavior::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (!started_) return;
  if (pathFollower_ && pathFollower_->EndOfPathReached() && stateController_)
    stateController_->SetState(CharacterStateController::States::Walk);
  const float deltaX = inputModule_ ? inputModule_->Delta().x : 0;
  const float sensitivity = inputModule_ ? inputModule_->Sensitivity() : 0;
  feetOpening_ = Mathf::Clamp01(feetOpening_ + deltaX * sensitivity);
  animator.SetFloat(kFeetOpening, Mathf::Lerp(animator.GetFloat(kFeetOpening), feetOpening_, Smoothing));
}

void ZiplineBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  moveToStart_.Kill();
  if (heightController_) heightController_->ForceMoveToStandingHeight();
  if (colliderController_) colliderController_->SwitchBackToNormalCollider();
  if (cachedConfig_) cachedConfig_->ApplyConfig(SimpleCameraController::Instance.Get());
  if (controller_) controller_->SetRigsActive(true);
  // An ended level keeps the body stopped: the fail or win already took it over.
  if (LevelPlaying()) {
    if (controller_) controller_->IsActive = true;
    if (rigidbody_) rigidbody_->SetIsKinematic(false);
  }
  // Left before the move to the start finished: collisions come back without the follower.
  if (rigidbody_) rigidbody_->SetDetectCollisions(true);
  if (pathFollower_) pathFollower_->IsActive = false;
  float* feet = &feetOpening_;
  engine::Tweens::To<float>([feet] { return *feet; }, [feet](float v) { *feet = v; }, 0.0f, 0.25f).SetTarget(animator);
}

}  // namespace pruxa
