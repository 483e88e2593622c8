/*
 * Links the send button to a support view with a fixed subject, and holds that subscription only
 * while the component is enabled.
 */
#include "game/ui/menu/ContactUsUIController.h"

#include "game/core/Quilm.h"

namespace pruxa {

void ContactUsUIController::OnEnable() {
  if (engine::Button* button = SendButton.Get())
    subscriptions_.Add(button->onClick, this, &ContactUsUIController::SendMail);
}

void ContactUsUIController::OnDisable() { subscriptions_.Clear(); }

void ContactUsUIController::SendMail() { Quilm::ShowSupportView(kSubject, ""); }

}  // namespace pruxa
