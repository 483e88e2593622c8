/*
 * Shows one slot's multiplier and animates its scale and text colour between lit and passive.
 */
#include "game/ui/levelend/WinUiMultiplierController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/services/TapticVurn.h"
#include "game/ui/levelend/WinUiMultiplierManager.h"

namespace pruxa {

void WinUiMultiplierController::SetMultiplier(float value) {
  multiplier_ = value;
  if (MultiplierText) MultiplierText->SetText(WinUiMultiplierManager::FormatMultiplier(value));
}

void WinUiMultiplierController::SetLit(bool lit) {
  // lit_ starts true, so a first SetLit(false) passes this test and applies the passive look;
  // repeated calls start no new tweens or haptics.
  if (lit == lit_) return;
  lit_ = lit;
  if (lit) TapticVurn::Light();
  const float scale = lit ? ActiveScale : 1.0f;
  engine::Tweens::Scale(*transform(), engine::Vector3(scale, scale, scale), 0.1f);
  if (MultiplierText) engine::Tweens::Color(*MultiplierText.Get(), lit ? ActiveColor : PassiveColor, 0.1f);
}

}  // namespace pruxa
