#pragma once

namespace pruxa {

class BannerController;

// The banner strip: its own canvas above the screens, scaled like them, with a backdrop along the bottom edge.
// Hidden (alpha 0) until the banner gate opens.
BannerController* PlaceBanner();

}  // namespace pruxa
