/*
 * Narrows or widens the character's movement bounds in two steps when she enters or leaves a split
 * road. Both events go through Run, which replaces the running sequence with a new one built from
 * two step settings.
 */
#include "game/gameplay/obstacles/SplitRoadBoundsController.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/obstacles/BoundTweens.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

float SplitRoadBoundsController::CalculateCenter(engine::Vector3 segmentPosition, engine::Vector3 characterPosition,
                                                 float offset) {
  // With the road at x 10, the character at 8.5 and an offset of 2, the centre is 8.
  return segmentPosition.x + engine::Mathf::Sign(characterPosition.x - segmentPosition.x) * offset;
}

engine::Tween SplitRoadBoundsController::SetBoundsCenter(CharacterController& controller, float center, float duration) {
  return TweenBoundsCenter(controller, center, duration);
}

engine::Tween SplitRoadBoundsController::SetBoundsSize(CharacterController& controller, float size, float duration) {
  return TweenBoundsSize(controller, size, duration);
}

void SplitRoadBoundsController::OnInteracted(Interactor& interactor) { Run(interactor, enterData, postEnterData); }

void SplitRoadBoundsController::OnInteractionEnd(Interactor& interactor) { Run(interactor, preExitData, exitData); }

void SplitRoadBoundsController::Run(Interactor& interactor, const BoundTweenData& first, const BoundTweenData& second) {
  CharacterController* body = interactor.CharacterController();
  if (!body) return;
  // An exit can come before the entry steps have finished; without this, two sequences would drive
  // the same bounds.
  seq_.Kill();
  // Both steps aim from the positions at the moment of contact.
  const engine::Vector3 road = transform()->Position(), her = body->Position();
  seq_ = engine::Tweens::NewSequence();
  // Append starts a step after the one before it, and Join runs the size change beside the centre
  // change. The whole sequence lasts the sum of both durations.
  for (const BoundTweenData* step : {&first, &second})
    seq_.Append(SetBoundsCenter(*body, CalculateCenter(road, her, step->Offset()), step->Duration()))
        .Join(SetBoundsSize(*body, step->Size(), step->Duration()));
  seq_.SetUpdate(engine::UpdatePhase::Fixed).SetTarget(*this);
}

}  // namespace pruxa
