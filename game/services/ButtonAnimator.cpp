/*
 * Scales a button down over 0.2 seconds on press, then on release overshoots and settles in two
 * steps of 0.1 seconds.
 */
#include "game/services/ButtonAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

// The factors are multiplied in place, so this must run once only. With an X scale of 0.5, down
// becomes 0.48 and up 0.51.
void ButtonAnimator::Awake() {
  button_ = GetComponent<engine::Button>();
  if (CustomScale) {
    baseScale_ = transform()->LocalScale().x;
    downScale_ *= baseScale_;
    upScale_ *= baseScale_;
  }
}

bool ButtonAnimator::Interactable() const {
  engine::Button* b = button_.Get();
  return b && b->IsInteractable();
}

void ButtonAnimator::OnPointerDown(engine::PointerEventData&) {
  if (!Interactable()) return;
  active_ = true;
  engine::Tweens::Scale(*transform(), downScale_, 0.2f).SetEase(engine::Ease::InFlash);
}

void ButtonAnimator::OnPointerUp(engine::PointerEventData&) {
  // A press that began while the button was interactable still bounces back if the button was
  // disabled meanwhile; otherwise it would stay shrunk.
  if (!Interactable() && !active_) return;
  engine::Transform* t = transform();
  engine::Sequence bounce = engine::Tweens::NewSequence();
  bounce.Append(engine::Tweens::Scale(*t, upScale_, 0.1f).SetEase(engine::Ease::OutFlash))
      .Append(engine::Tweens::Scale(*t, baseScale_, 0.1f).SetEase(engine::Ease::InFlash))
      .AppendCallback([this] { active_ = false; });
  bounce.SetTarget(*this);
}

}  // namespace pruxa
