#pragma once

namespace pruxa {

class ProgressBarManager;

struct UnlockPaths {
  static constexpr const char* kUnlockOffer = "UI/UnlockOffer";
  static constexpr const char* kProgressBar = "UI/ProgressBar";
};

// Registers the item unlock offer and the level progress bar templates (layout and look at 1080x1920). Safe to
// call again.
void RegisterUnlockContent();

// The scene's progress bar manager with its look: icons, state colours, the V2 icon set, and the bar screen's
// rows and frame (the screen is made now). Needs the screens' locator.
ProgressBarManager* PlaceProgressBarManager();

}  // namespace pruxa
