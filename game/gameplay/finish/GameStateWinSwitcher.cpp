/*
 * Handles the crossing of the finish line: failed steps are switched to a win, then the body's
 * bounds are tweened to FinishBounds. With the defaults the first axis narrows to 1 over 4 s,
 * while the second becomes infinite at once.
 */
#include "game/gameplay/finish/GameStateWinSwitcher.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/finish/GameStateController.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

void GameStateWinSwitcher::OnInteracted(Interactor& interactor) {
  if (GameStateController::Instance) GameStateController::Instance->SwitchFailToWin(interactor.CharacterController());
  if (CharacterController* body = interactor.CharacterController()) TweenBoundsSize(*body, FinishBounds, Duration);
}

void GameStateWinSwitcher::TweenBoundsSize(CharacterController& body, engine::Vector2 end, float duration) {
  const engine::Vector2 start = body.Bounds.Size;
  bool finite[2];
  for (int i = 0; i < 2; ++i) {
    // Each axis is judged by itself. An infinite end cannot be interpolated: at t = 0 the
    // difference times zero would already be NaN.
    finite[i] = std::isfinite(start[i]) && std::isfinite(end[i]);
    if (!finite[i]) body.Bounds.Size[i] = end[i];
  }
  engine::Ref<CharacterController> ref = &body;
  // The tween only runs a progress from 0 to 1, and the size is worked out from the captured
  // start: from 5 to 1, t = 0.25 gives 4.
  engine::Tweens::To<float>([] { return 0.0f; },
                            [ref, start, end, finite](float t) {
                              CharacterController* b = ref.Get();
                              // The body may be destroyed before the tween ends, so it is looked
                              // up at every step.
                              if (!b) return;
                              for (int i = 0; i < 2; ++i)
                                if (finite[i]) b->Bounds.Size[i] = start[i] + (end[i] - start[i]) * t;
                            },
                            1.0f, duration)
      .SetTarget(body);
}

}  // namespace pruxa
