#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "game/ui/base/IUiBase.h"

namespace pruxa {

// One slot of the multiplier bar: the needle angles a with ActiveSpace.y < a <= ActiveSpace.x.
class WinUiMultiplierController : public IUiBase {
  ENGINE_TYPE(WinUiMultiplierController)
 public:
  engine::Vector2 ActiveSpace;
  engine::Color ActiveColor{1, 0.85f, 0.2f, 1}, PassiveColor{1, 1, 1, 1};
  float ActiveScale = 1.2f;
  engine::Ref<engine::Text> MultiplierText;

  bool Covers(float angle) const { return ActiveSpace.y < angle && angle <= ActiveSpace.x; }
  void SetMultiplier(float value);
  float Multiplier() const { return multiplier_; }
  // Lighting gives a light haptic; both only change a slot that is in the other state.
  void SetLit(bool lit);
  bool IsLit() const { return lit_; }

 private:
  float multiplier_ = 1;
  bool lit_ = true;
};

}  // namespace pruxa
