/*
 * Shows and hides a screen by fading its CanvasGroup while the Canvas is switched on or off around
 * the fade. Awake finds both components and starts the screen hidden. Show and Hide share one
 * active tween, and each kills the previous one before starting its own. Either component may be
 * absent, and the steps that need it are then skipped.
 */
#include "game/ui/base/UiController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/DSManager.h"

namespace pruxa {

void UiController::Awake() {
  canvas_ = GetComponent<engine::Canvas>();
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  HideInstant();
}

void UiController::Show() { FadeIn(nullptr); }

void UiController::Show(Action onComplete) { FadeIn(std::move(onComplete)); }

void UiController::FadeIn(Action onComplete) {
  shown_ = true;
  DSManager::GetInstance().SendDsEvent(TypeName(), "");
  // A hide still fading out would otherwise switch the canvas off at its end, under the screen now
  // opening.
  activeTween_.Kill();
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(true);
  engine::CanvasGroup* group = canvasGroup_.Get();
  if (!group) {
    // A screen without a group has nothing to fade: it is shown at once.
    if (onComplete) onComplete();
    return;
  }
  // The group is held by Ref and looked up after the callback, since it may be gone by the time
  // the fade ends or the callback has run.
  engine::Ref<engine::CanvasGroup> ref = group;
  activeTween_ = engine::Tweens::Fade(*group, 1.0f, delay_)
                     .SetEase(ease_)
                     .OnComplete([ref, onComplete = std::move(onComplete)] {
                       if (onComplete) onComplete();
                       if (engine::CanvasGroup* g = ref.Get()) g->SetInteractable(true);
                     });
}

void UiController::Hide() {
  shown_ = false;
  activeTween_.Kill();
  engine::CanvasGroup* group = canvasGroup_.Get();
  if (!group) {
    if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(false);
    return;
  }
  // Input is cut off before the fade starts; the canvas stays enabled until the fade ends, so the
  // fade can be seen.
  group->SetInteractable(false);
  engine::Ref<engine::Canvas> canvas = canvas_;
  activeTween_ = engine::Tweens::Fade(*group, 0.0f, delay_).SetEase(ease_).OnComplete([canvas] {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
  });
}

// Touches only the canvas and the alpha; shown_, the running tween and the interactable flag stay
// as they are.
void UiController::ShowInstant() {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(true);
  if (engine::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(1);
}

void UiController::HideInstant() {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(false);
  if (engine::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(0);
}

// Closing sets the alpha to 0 and keeps the object active. Opening fades from the current alpha to
// 1 over half a second, so a button already at 1 shows no visible fade. Without a group, closing
// does nothing and opening just activates the object.
void UiController::OpenButtonWithFade(engine::Button& button, bool isOpen) {
  engine::GameObject* go = button.gameObject();
  engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
  if (!isOpen) {
    if (group) group->SetAlpha(0);
    return;
  }
  go->SetActive(true);
  if (group) engine::Tweens::Fade(*group, 1.0f, 0.5f);
}

}  // namespace pruxa
