#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/PopupUiController.h"

namespace pruxa {

// The popup that explains the push-notification permission before the device asks for it; shown through the
// popup queue. Accept hands over to the notification prompt; the later button appears 2 s of real time after
// the show.
class NotifConcentUiController : public PopupUiController {
  ENGINE_TYPE(NotifConcentUiController)
 public:
  void Show() override;
  void Hide() override;
  void OnAccept();
  void OnLater();

  engine::Tween ShowPopup() override;

  engine::Ref<engine::Button> AcceptButton, LaterButton;

 private:
  void SetButtons();
};

}  // namespace pruxa
