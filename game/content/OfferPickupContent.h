#pragma once

namespace pruxa {

// The in-level offer pickups by template path; the level lists name them as collectables 12 and 13.
struct OfferPickupPaths {
  static constexpr const char* kInGameReward = "Level/Collectable/InGameReward";
  static constexpr const char* kInGameJewel = "Level/Collectable/InGameJewel";
};

// Registers the shoes pickup (a pair of shoes for every heel of the catalogue) and the jewel pickup (a model for
// every bracelet, hat, bag and necklace) on a glowing pedestal. Safe to call again.
void RegisterOfferPickupContent();

}  // namespace pruxa
