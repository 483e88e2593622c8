#pragma once

namespace pruxa {

namespace SettingsPaths {
inline constexpr const char* kSettings = "UI/Settings";
}  // namespace SettingsPaths

// The settings screen's template.
void RegisterSettingsContent();

}  // namespace pruxa
