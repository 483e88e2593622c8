/*
 * Passes the magnet's countdown event to the fill image; the subscription lasts only while the
 * component is enabled.
 */
#include "game/ui/menu/MagnetUIController.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/obstacles/MagnetDetector.h"

namespace pruxa {

void MagnetUIController::OnEnable() {
  subscriptions_.Add(MagnetDetector::OnTimerCountDown, this, &MagnetUIController::CountDownImage);
}

void MagnetUIController::OnDisable() { subscriptions_.Clear(); }

void MagnetUIController::CountDownImage(float amount) {
  if (engine::Image* image = filledImage.Get()) image->SetFillAmount(amount);
}

void MagnetUIController::Show() {
  // Emptied before activation, so the fill left from an earlier countdown does not show.
  CountDownImage(0);
  gameObject()->SetActive(true);
}

void MagnetUIController::Hide() { gameObject()->SetActive(false); }

}  // namespace pruxa
