#pragma once

namespace pruxa {

class UiDataSourceList;

namespace ScreenPaths {
inline constexpr const char* kWin = "UI/WinScreen";
inline constexpr const char* kFail = "UI/FailScreen";
inline constexpr const char* kSecondChance = "UI/SecondChanceScreen";
}  // namespace ScreenPaths

// The level-end screens (win with its multiplier bar, fail, second chance) as UI templates at 1080x1920.
void RegisterScreenContent();
// Adds the level-end screens' rows to a screen table that has none of them yet.
void AddScreenRows(UiDataSourceList& table);

}  // namespace pruxa
