#pragma once

namespace pruxa {

class BannerController;

// The backdrop's height in reference units: what a screen's container gives up while the banner shows.
inline constexpr float kBannerBackdropHeight = 170;  // a phone banner at 1080 wide, with its margin

// The banner strip: its own canvas above the screens, scaled like them, with a backdrop along the bottom edge.
// Hidden (alpha 0) until the banner gate opens.
BannerController* PlaceBanner();

}  // namespace pruxa
