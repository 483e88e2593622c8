#pragma once

namespace pruxa {

namespace MenuPaths {
inline constexpr const char* kMainMenu = "UI/MainMenu";
}  // namespace MenuPaths

// The main menu at 1080x1920: two button columns at the sides (league and challenges on the left; shop, pack
// shop and campaign bonus on the right) and the shared top part with the tap-to-start hint near the bottom.
// Nothing outside the buttons catches a touch, so the first tap on the runway starts the level.
void RegisterMenuContent();

}  // namespace pruxa
