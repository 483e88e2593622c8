#pragma once
#include "engine/core/World.h"

namespace pruxa {

class UiLocator;

namespace UiPaths {
inline constexpr const char* kScreenTable = "UI/UiDataSourceList";
inline constexpr const char* kTopBar = "UI/TopBar";
inline constexpr const char* kHoveringText = "UI/HoveringText";
inline constexpr const char* kConfetti = "UI/Confetti";
inline constexpr const char* kLanguagePage = "UI/LanguagePage";
}  // namespace UiPaths

// The screen templates by path and the screen table's data type.
void RegisterUiContent();
// The full-screen canvas with the locator, its three containers and the screen table (1080x1920 reference).
UiLocator* BuildUiLocator();
// What the scene's screens rely on beyond the locator, placed once the game scene is built: the progress bar's
// manager with its look, the hand's drag hint, and the rooms' stand-in the simplified win stages in.
void PlaceInterface();

}  // namespace pruxa
