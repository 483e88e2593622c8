#pragma once

namespace pruxa {

struct ShopPaths {
  static constexpr const char* kScreen = "UI/ModelsPage";
  static constexpr const char* kRandomOpenAnimation = "UI/Shop/RandomOpenAnimation";
};

// Registers the shop screen's template (tabs, card grid, dots and exit buttons at 1080x1920). Safe to call again.
void RegisterShopContent();

}  // namespace pruxa
