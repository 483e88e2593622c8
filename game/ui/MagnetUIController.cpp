/*
 * Shows the magnet's countdown as an image fill, fed by the static `OnTimerCountDown` event while
 * the component is enabled.
 */
#include "game/ui/MagnetUIController.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/MagnetDetector.h"

namespace pruxa {

void MagnetUIController::OnEnable() { MagnetDetector::OnTimerCountDown.Add(this, &MagnetUIController::CountDownImage); }

void MagnetUIController::OnDisable() {
  // The static event is not tied to this component's lifetime, so the subscription has to end
  // here.
  MagnetDetector::OnTimerCountDown.Remove(this, &MagnetUIController::CountDownImage);
}

void MagnetUIController::CountDownImage(float amount) {
  if (engine::Image* image = filledImage.Get()) image->SetFillAmount(amount);
}

void MagnetUIController::Show() {
  // Resets the fill before the object appears, so the previous countdown's last amount is not
  // seen.
  CountDownImage(0);
  gameObject()->SetActive(true);
}

void MagnetUIController::Hide() { gameObject()->SetActive(false); }

}  // namespace pruxa
