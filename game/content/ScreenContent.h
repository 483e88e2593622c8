#pragma once

namespace pruxa {

namespace ScreenPaths {
inline constexpr const char* kWin = "UI/WinScreen";
inline constexpr const char* kFail = "UI/FailScreen";
inline constexpr const char* kSecondChance = "UI/SecondChanceScreen";
}  // namespace ScreenPaths

// The level-end screens (win with its multiplier bar, fail, second chance) and the main menu as UI templates
// at 1080x1920; the screen table names them.
void RegisterScreenContent();

}  // namespace pruxa
