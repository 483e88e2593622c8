/*
 * Switches the check graphic before raising onValueChanged, which only SetIsOn does, and only for
 * a real change.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (Graphic* g = graphic_.Get()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetCheckGraphic(Graphic* g) {
  graphic_ = g;
  SetIsOnWithoutNotify(isOn_);
}

}  // namespace engine
