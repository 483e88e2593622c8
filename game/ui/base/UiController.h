#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/base/IUiBase.h"

namespace pruxa {

// Base of the full-screen screens and popups: shown and hidden by fading the canvas group on its object.
// Created hidden; a show or hide interrupts the opposite fade and goes on from the current alpha.
class UiController : public IUiBase {
 public:
  using Action = std::function<void()>;

  void Awake() override;

  // Fades in; interactable at the end.
  virtual void Show();
  // The same fade; `onComplete` runs at its end, before the screen becomes interactable.
  void Show(Action onComplete);
  // Not interactable at once; fades out and switches the canvas off at the end.
  virtual void Hide();
  void ShowInstant();
  void HideInstant();
  // Opening activates the button and fades its group in; closing puts its alpha at 0 so the next opening
  // fades from nothing.
  void OpenButtonWithFade(engine::Button& button, bool isOpen);

  // Whether the last of Show and Hide was a show.
  bool IsShown() const { return shown_; }
  // The fade that runs now, if any.
  const engine::Tween& ActiveTween() const { return activeTween_; }
  engine::Canvas* GetCanvas() const { return canvas_.Get(); }
  engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup_.Get(); }

  float delay_ = 0.35f;
  engine::Ease ease_ = engine::Ease::OutQuad;

 private:
  void FadeIn(Action onComplete);

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Tween activeTween_;
  bool shown_ = false;
};

}  // namespace pruxa
