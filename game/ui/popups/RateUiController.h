#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/PopupUiController.h"

namespace pruxa {

// The rate-us popup, shown through the popup queue. Four or more stars hand over to the store review;
// fewer show a thanks text; the later button appears only 2 s of real time after the show.
class RateUiController : public PopupUiController {
  ENGINE_TYPE(RateUiController)
 public:
  void Awake() override;
  void Show() override;
  void Hide() override { Hide(UiHideType::None); }
  void Hide(UiHideType hideType);
  void OnRate();
  void OnLater();

  engine::Tween ShowPopup() override;

  engine::Ref<engine::Button> LaterButton, RateUsButton;
};

}  // namespace pruxa
