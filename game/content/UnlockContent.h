#pragma once

namespace pruxa {

struct UnlockPaths {
  static constexpr const char* kUnlockOffer = "UI/UnlockOffer";
  static constexpr const char* kProgressBar = "UI/ProgressBar";
};

// Registers the item unlock offer and the level progress bar templates (layout and look at 1080x1920). Safe to
// call again.
void RegisterUnlockContent();

}  // namespace pruxa
