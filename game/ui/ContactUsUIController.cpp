/*
 * Ties the send button to the support view for as long as the component is enabled.
 */
#include "game/ui/ContactUsUIController.h"

#include "game/core/Quilm.h"

namespace pruxa {

void ContactUsUIController::OnEnable() {
  if (engine::Button* button = SendButton.Get()) button->onClick.Add(this, &ContactUsUIController::SendMail);
}

void ContactUsUIController::OnDisable() {
  // Empties the listener list, so enabling again does not add `SendMail` twice.
  if (engine::Button* button = SendButton.Get()) button->onClick.Clear();
}

void ContactUsUIController::SendMail() { Quilm::ShowSupportView(kSubject, ""); }

}  // namespace pruxa
