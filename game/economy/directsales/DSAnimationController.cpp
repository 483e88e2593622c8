#include "game/economy/directsales/DSAnimationController.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

void DSAnimationController::PlayMovable() {
  for (const DirectSalesMovableObject& entry : MovableList) {
    engine::Transform* movable = entry.Movable.Get();
    if (!movable) continue;
    engine::Tween tween;
    if (entry.MoveType == MoveType::Position) {
      if (!entry.TargetPos) continue;
      tween = engine::Tweens::LocalMove(*movable, entry.TargetPos->LocalPosition(), entry._duration);
    } else {
      tween = engine::Tweens::Rotate(*movable, entry.TargetRot, entry._duration, engine::RotateMode::Fast);
    }
    tween.SetEase(engine::Ease::Linear);
    // The sequence carries the endless back-and-forth: a nested tween obeys only its sequence.
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(tween);
    sequence.SetLoops(-1, engine::LoopType::Yoyo);
    sequence.Play();
    sequences_.push_back(sequence);
  }
}

void DSAnimationController::KillSequence() {
  // The list keeps the killed sequences; killing a dead one again does nothing.
  for (engine::Sequence& sequence : sequences_) sequence.Kill(true);
}

}  // namespace pruxa
