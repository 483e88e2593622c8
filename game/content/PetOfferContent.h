#pragma once

namespace pruxa {

struct PetOfferPaths {
  static constexpr const char* kScreen = "UI/PetOffer";
};

// Registers the pet offer screen's template (layout and look at 1080x1920). Safe to call again.
void RegisterPetOfferContent();

}  // namespace pruxa
