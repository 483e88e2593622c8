/*
 * Turns clicks into ratings and ratings into star animations, with RateManager in between. A click
 * updates RateManager, whose event comes back to UpdateRate while the row is enabled, and only the
 * stars between the old and new rating are animated.
 */
#include "game/ui/popups/RateStarController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/ui/popups/RateManager.h"

namespace pruxa {

void RateStarController::Awake() {
  RateButtons.clear();
  engine::Transform* parent = StarParent.Get();
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    RateButton* star = parent->GetChild(i)->gameObject()->GetComponent<RateButton>();
    // A child without a RateButton still takes a slot, so index i keeps matching rating i + 1.
    RateButtons.emplace_back(star);
    if (star) star->Initialize([](int rate) { RateManager::UpdateRate(rate); }, i + 1);
  }
}

void RateStarController::OnEnable() {
  subscriptions_.Add(RateManager::OnRateChanged, this, &RateStarController::UpdateRate);
}

void RateStarController::OnDisable() { subscriptions_.Clear(); }

void RateStarController::UpdateRate(int rate) {
  const int old = RateManager::Rate;
  // From 2 to 4 this lights indexes 2 and 3; from 4 to 1 it puts out 3, 2 and 1. An equal rating
  // animates nothing.
  if (rate > old)
    PlayStarActivateRange(std::max(0, old), std::min(rate, kStars) - 1);
  else if (rate < old)
    PlayStarDeactivateRange(std::min(old, kStars) - 1, std::max(0, rate));
}

void RateStarController::PlayStarActivateRange(int startIndex, int endIndex) {
  const int last = std::min(endIndex, static_cast<int>(RateButtons.size()) - 1);
  for (int i = std::max(0, startIndex), step = 0; i <= last; ++i, ++step)
    if (RateButton* star = RateButtons[i].Get()) star->SetImageActive(true, step * kStagger);
}

void RateStarController::PlayStarDeactivateRange(int startIndex, int endIndex) {
  const int first = std::min(startIndex, static_cast<int>(RateButtons.size()) - 1);
  // Runs from right to left; step starts at 0, so the first star goes out without delay.
  for (int i = first, step = 0; i >= std::max(0, endIndex); --i, ++step)
    if (RateButton* star = RateButtons[i].Get()) star->SetImageActive(false, step * kStagger);
}

}  // namespace pruxa
