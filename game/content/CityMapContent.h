#pragma once

namespace pruxa {

struct CityMapPaths {
  static constexpr const char* kScreen = "UI/FashionLeagueMap";
  static constexpr const char* kMap = "FashionLeague/CityMap";
  static constexpr const char* kLockedMaterial = "Materials/CityMap/Locked";
  // The league cities, each a model by address (assets/addresses.json) in slot order.
  static constexpr const char* kCities[] = {"Cities/Paris", "Cities/Milan",   "Cities/London", "Cities/Tokyo",
                                            "Cities/NewYork", "Cities/Berlin", "Cities/Seoul", "Cities/Sydney"};
  static constexpr int kSlotCount = 8;
  static constexpr float kSlotSpacing = 26;  // metres along z between two cities
};

// The league's city map: its screen (exit button), its map scene (slots, camera, scenery, scroll ends) and the
// city models loaded by address.
void RegisterCityMapContent();

}  // namespace pruxa
