/*
 * Shows and hides a looping hand hint: Awake makes the group transparent, then Activate enables
 * the canvas, fades the group in over one second and sends the hand along the waypoints.
 */
#include "game/ui/hints/InfinityCanvasController.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

using engine::Tweens;

void InfinityCanvasController::Awake() {
  if (engine::CanvasGroup* group = TutorialCanvas.Get()) group->SetAlpha(0);
}

void InfinityCanvasController::Activate() {
  if (engine::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(true);
  if (engine::CanvasGroup* group = TutorialCanvas.Get()) Tweens::Fade(*group, 1.0f, 1.0f);
  PlayTutorial();
}

void InfinityCanvasController::Deactivate() {
  if (engine::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(false);
  if (engine::CanvasGroup* group = TutorialCanvas.Get()) Tweens::Fade(*group, 0.0f, 1.0f);
}

void InfinityCanvasController::PlayTutorial() {
  engine::RectTransform* hand = Hand.Get();
  if (!hand) return;
  engine::Sequence path = Tweens::NewSequence();
  // Each waypoint still present adds a move of 0.1 seconds, so eight of them make a lap of 0.8
  // seconds; empty references are skipped.
  for (const engine::Ref<engine::RectTransform>& ref : Waypoints)
    if (engine::RectTransform* point = ref.Get()) path.Append(Tweens::Move(*hand, point->Position(), 0.1f));
  path.SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::Linear).SetTarget(*hand);
}

}  // namespace pruxa
