#pragma once

namespace pruxa {

struct OfferPaths {
  static constexpr const char* kHeelOffer = "UI/HeelOffer";
  static constexpr const char* kJewelOffer = "UI/JewelOffer";
};

// Registers the heel and jewel offer screens' templates (layout and look at 1080x1920). Safe to call again.
void RegisterOfferContent();

}  // namespace pruxa
