/*
 * Keeps the character model standing on top of its heel stack by setting the model's local height.
 * Gains and losses slide it there, while steps and checkpoint restarts snap it. Every such target
 * is computed from the model's starting offset and the current stack height, so an interrupted
 * move leaves no error behind. Splits take another path: the body is moved against the model, so
 * that the model keeps its place in the world.
 */
#include "game/gameplay/heels/ModelHeightController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

using engine::Vector3;

void ModelHeightController::Awake() {
  heelController_ = GetComponent<HeelController>();
  characterController_ = GetComponent<CharacterController>();
  stateController_ = GetComponent<CharacterStateController>();
  splitController_ = GetComponent<SplitController>();
  // Must be read before anything moves the model, since every standing height is built on it.
  if (Model) modelOffset_ = Model->LocalPosition();
}

void ModelHeightController::OnEnable() {
  if (heelController_) {
    subscriptions_.Add(heelController_->OnHeightAdded, this, &ModelHeightController::MoveCharacterUp);
    subscriptions_.Add(heelController_->OnHeightRemoved, this, &ModelHeightController::DisableRotate);
    subscriptions_.Add(heelController_->OnHeightRemoved, this, &ModelHeightController::MoveCharacterDown);
    subscriptions_.Add(heelController_->OnCheckpointHeightAdded, this, &ModelHeightController::MoveCharacterUpInstant);
  }
  if (characterController_)
    subscriptions_.Add(characterController_->OnStepped, this, &ModelHeightController::AdjustSteppedHeight);
  if (splitController_) {
    subscriptions_.Add(splitController_->OnSplit, this, &ModelHeightController::MoveToSplitHeight);
    subscriptions_.Add(splitController_->OnUnsplit, this, &ModelHeightController::MoveToStandingHeight);
  }
}

void ModelHeightController::OnDisable() { subscriptions_.Clear(); }

float ModelHeightController::TargetHeight() const {
  // One piece counts as one unit: an offset of 0.1 and a stack of 3 give 3.1.
  return modelOffset_.y + static_cast<float>(heelController_ ? heelController_->Height : 0);
}

void ModelHeightController::MoveCharacterUp(int) {
  if (!Model) return;
  // Only one tween may drive the height. The new one starts from wherever the model is now.
  movementTween_.Kill();
  // OutBack overshoots the target a little and settles back; the way down is linear and does not.
  movementTween_ = engine::Tweens::LocalMoveY(*Model, TargetHeight(), kMoveDuration).SetEase(engine::Ease::OutBack);
}

void ModelHeightController::MoveCharacterUpInstant(int) {
  if (!Model) return;
  movementTween_.Kill();
  Vector3 p = Model->LocalPosition();
  p.y = TargetHeight();
  Model->SetLocalPosition(p);
}

void ModelHeightController::MoveCharacterDown(int) {
  if (!Model) return;
  movementTween_.Kill();
  movementTween_ = engine::Tweens::LocalMoveY(*Model, TargetHeight(), kMoveDuration).SetEase(engine::Ease::Linear);
}

// Snaps to the current height, which also ends a slide that the loss of pieces for this step may
// have begun.
void ModelHeightController::AdjustSteppedHeight(int, float) { MoveCharacterUpInstant(0); }

void ModelHeightController::DisableRotate(int) {
  // Only pieces lost during the ice walk lock the rotation, for one second.
  if (stateController_ && stateController_->GetState() == CharacterStateController::States::IceWalk)
    StartRoutine(EnableRotation());
}

engine::Routine ModelHeightController::EnableRotation() {
  if (characterController_) characterController_->DisableRotation = true;
  co_await engine::Wait::Seconds(1);
  // Looked up again, as the character controller may be gone after the wait.
  if (characterController_) characterController_->DisableRotation = false;
}

// Changes the model's local height and shifts the body by the opposite amount. If the model stands
// at 5 over a body at 0 and localY is 1, the model drops by 4 and the body is asked to move up by
// 4, which brings the model back to 5.
void ModelHeightController::KeepWorldHeight(float localY) {
  if (!Model || !characterController_) return;
  movementTween_.Kill();
  // Has to be read before the local position changes, or the difference would be zero.
  const float before = Model->Position().y;
  Vector3 p = Model->LocalPosition();
  p.y = localY;
  Model->SetLocalPosition(p);
  characterController_->ForceMove({0, before - Model->Position().y, 0});
}

void ModelHeightController::MoveToSplitHeight() { KeepWorldHeight(kSplitHeight); }
// Slides the model up from the split and leaves the body where it is, while the forced variant
// below sets the height at once and moves the body to make up for it.
void ModelHeightController::MoveToStandingHeight() { MoveCharacterUp(0); }
void ModelHeightController::ForceMoveToStandingHeight() { KeepWorldHeight(TargetHeight()); }

}  // namespace pruxa
