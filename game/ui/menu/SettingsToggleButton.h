#pragma once
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace pruxa {

ENGINE_ENUM(TogglePos, int, Center = 0, Left = 1, Right = 2);

// The graphics-quality knob: dragged between three positions, each a stored quality preference
// (left -1: strongest reduction, centre 0: adaptive, right 1: no reduction).
class SettingsToggleButton : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IDragHandler {
  ENGINE_TYPE(SettingsToggleButton)
 public:
  static constexpr const char* QUALITY_TOGGLE_KEY = "QUALITY_PREFERENCE";
  static constexpr int kNotRead = 10;
  // How far from the centre the knob must be let go to take a side.
  static constexpr float kSnapDistance = 90;

  // The knob's local x at each position.
  int Left = -200, Center = 0, Right = 200;

  // The stored preference, read once and then cached.
  static int GetQualityPreference();

  void Awake() override;
  void UpdateTogglePos();
  TogglePos Position() const { return togglePos_; }

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // Only there so that the knob receives the pointer-up.
  void OnPointerDown(engine::PointerEventData&) override {}

 private:
  TogglePos togglePos_ = TogglePos::Center;
};

}  // namespace pruxa
