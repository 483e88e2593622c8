/*
 * Sets the canvas scaler's match to 1 on an iPad and 0 elsewhere, and does nothing without a
 * scaler.
 */
#include "game/services/ScreenMatchUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/GameConstants.h"

namespace pruxa {

void ScreenMatchUpdater::Apply() {
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(GameConstants::IsIpad() ? 1.0f : 0.0f);
}

}  // namespace pruxa
