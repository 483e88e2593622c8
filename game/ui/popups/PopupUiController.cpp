/*
 * Drives a popup's show and hide through its animator, or goes straight to the end step when there
 * is none. PlayShow ends in OnShow, which enables input and starts the later button's timer;
 * PlayHide ends in OnHide, which raises the event the popup queue waits for.
 */
#include "game/ui/popups/PopupUiController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void PopupUiController::Awake() {
  UiController::Awake();
  animator_ = gameObject()->GetComponent<IUiAnimator>();
}

void PopupUiController::PlayShow(engine::Button* later) {
  // A timer left from an earlier show would bring the button back too early in this one.
  laterDelay_.Kill();
  if (later) later->gameObject()->SetActive(false);
  if (engine::Canvas* canvas = GetCanvas()) canvas->SetEnabled(true);
  engine::Ref<engine::Button> laterRef = later;
  if (IUiAnimator* animator = animator_.Get())
    animator->PlayShowAnimation([this, laterRef] { OnShow(laterRef); });
  else
    OnShow(laterRef);
}

void PopupUiController::OnShow(engine::Ref<engine::Button> later) {
  if (engine::CanvasGroup* group = GetCanvasGroup()) group->SetInteractable(true);
  laterDelay_ = engine::Tweens::DelayedCall(
                    kLaterDelay,
                    [later] {
                      if (engine::Button* b = later.Get()) b->gameObject()->SetActive(true);
                    },
                    true)
                    .SetTarget(*this);
}

void PopupUiController::PlayHide(UiHideType hideType) {
  laterDelay_.Kill();
  if (engine::CanvasGroup* group = GetCanvasGroup()) group->SetInteractable(false);
  if (IUiAnimator* animator = animator_.Get())
    animator->PlayHideAnimation([this] { OnHide(); }, hideType);
  else
    OnHide();
}

void PopupUiController::OnHide() {
  if (engine::Canvas* canvas = GetCanvas()) canvas->SetEnabled(false);
  // Raised after the canvas is off, because a listener may show this same popup again from inside
  // the call.
  onUiHidden_.Raise();
}

}  // namespace pruxa
