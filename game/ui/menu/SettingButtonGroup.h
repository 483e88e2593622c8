#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace pruxa {

// One on/off switch of the settings screen: its button, and the button and icon looks of each state.
class SettingButtonGroup : public engine::Component {
  ENGINE_TYPE(SettingButtonGroup)
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> ButtonImage;
  engine::AssetHandle<engine::Sprite> ButtonOnSprite, ButtonOffSprite;
  engine::Ref<engine::Image> IconImage;
  engine::AssetHandle<engine::Sprite> OnIconSprite, OffIconSprite;
  // Tints beside the sprites, so a switch without artwork still shows its state.
  engine::Color ButtonOnColor = engine::Color::White(), ButtonOffColor = engine::Color::White();
  engine::Color IconOnColor = engine::Color::White(), IconOffColor = engine::Color::White();

  void Paint(bool on);
};

}  // namespace pruxa
