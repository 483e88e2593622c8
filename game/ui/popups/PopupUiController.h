#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/IPopup.h"
#include "game/ui/popups/IUiAnimator.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// Base of the queued popups: their animator on the same object plays the show and hide, and the later
// button appears only 2 s of real time after the show has ended. Every hide raises OnUiHidden.
class PopupUiController : public UiController, public IPopup {
 public:
  static constexpr float kLaterDelay = 2.0f;

  void Awake() override;
  engine::Event<>& OnUiHidden() override { return onUiHidden_; }

 protected:
  // Hides `later`, switches the canvas on and plays the show; at its end the popup is interactable.
  void PlayShow(engine::Button* later);
  // Not interactable at once; plays the hide; at its end the canvas is off and OnUiHidden raised.
  void PlayHide(UiHideType hideType);

 private:
  void OnShow(engine::Ref<engine::Button> later);
  void OnHide();

  engine::Event<> onUiHidden_;
  engine::Ref<IUiAnimator> animator_;
  engine::Tween laterDelay_;
};

}  // namespace pruxa
