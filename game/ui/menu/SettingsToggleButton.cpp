/*
 * Turns drags of a knob into a stored quality preference of -1, 0 or 1. Dragging only moves the
 * knob and picks the side it would take; letting go snaps it there and saves. The preference is
 * cached in one variable shared by all knobs and the static getter, so other screens see a change
 * right after the release.
 */
#include "game/ui/menu/SettingsToggleButton.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

namespace {
// kNotRead (10) lies outside -1..1, so it cannot be mistaken for a preference the knob has saved.
int qualityPreference = SettingsToggleButton::kNotRead;
engine::StaticReset reset([] { qualityPreference = SettingsToggleButton::kNotRead; });
}  // namespace

int SettingsToggleButton::GetQualityPreference() {
  if (qualityPreference == kNotRead) qualityPreference = VurnPrefAdapter::GetInt(QUALITY_TOGGLE_KEY, 0);
  return qualityPreference;
}

void SettingsToggleButton::Awake() {
  switch (GetQualityPreference()) {
    case -1: togglePos_ = TogglePos::Left; break;
    case 1: togglePos_ = TogglePos::Right; break;
    default: togglePos_ = TogglePos::Center; break;
  }
  // Also writes the preference back, so an unexpected stored value such as 5 becomes 0.
  UpdateTogglePos();
}

void SettingsToggleButton::UpdateTogglePos() {
  int x = Center;
  switch (togglePos_) {
    case TogglePos::Left: x = Left, qualityPreference = -1; break;
    case TogglePos::Right: x = Right, qualityPreference = 1; break;
    default: x = Center, qualityPreference = 0; break;
  }
  VurnPrefAdapter::SetInt(QUALITY_TOGGLE_KEY, qualityPreference);
  engine::Vector3 p = transform()->LocalPosition();
  p.x = static_cast<float>(x);
  transform()->SetLocalPosition(p);
}

void SettingsToggleButton::OnDrag(engine::PointerEventData& eventData) {
  engine::Vector3 p = transform()->LocalPosition();
  if (p.x < static_cast<float>(Left) || p.x > static_cast<float>(Right)) return;
  const float moved = p.x + eventData.delta.x;
  p.x = std::clamp(moved, static_cast<float>(Left), static_cast<float>(Right));
  transform()->SetLocalPosition(p);
  // Positive means left of the centre. With the default positions, moved = -95 gives 95, at least
  // 90, so Left; moved = 60 gives -60, so Center.
  const float fromCenter = static_cast<float>(Center) - moved;
  togglePos_ = fromCenter >= kSnapDistance ? TogglePos::Left
               : fromCenter <= -kSnapDistance ? TogglePos::Right
                                              : TogglePos::Center;
}

void SettingsToggleButton::OnPointerUp(engine::PointerEventData&) { UpdateTogglePos(); }

}  // namespace pruxa
