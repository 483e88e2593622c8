/*
 * Paints one switch for a given state, sprite and tint together; an unset icon or button image is
 * skipped on its own.
 */
#include "game/ui/menu/SettingButtonGroup.h"

namespace pruxa {

void SettingButtonGroup::Paint(bool on) {
  if (engine::Image* icon = IconImage.Get()) {
    icon->SetSprite(on ? OnIconSprite : OffIconSprite);
    icon->SetColor(on ? IconOnColor : IconOffColor);
  }
  if (engine::Image* button = ButtonImage.Get()) {
    button->SetSprite(on ? ButtonOnSprite : ButtonOffSprite);
    button->SetColor(on ? ButtonOnColor : ButtonOffColor);
  }
}

}  // namespace pruxa
