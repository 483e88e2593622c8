#pragma once

namespace pruxa {

class FashionLeagueManager;

// The league's shipped data (assets/FashionLeague, assets/NameList) and its generator on the manager's object.
struct LeaguePaths {
  static constexpr const char* kAssetList = "FashionLeague/FashionLeagueAssetList";
  static constexpr const char* kInitialCurves[] = {"FashionLeague/Curves/Initial1", "FashionLeague/Curves/Initial2",
                                                   "FashionLeague/Curves/Initial3", "FashionLeague/Curves/Initial4",
                                                   "FashionLeague/Curves/Initial5"};
  static constexpr const char* kIncreaseCurves[] = {"FashionLeague/Curves/Increase1", "FashionLeague/Curves/Increase2",
                                                    "FashionLeague/Curves/Increase3", "FashionLeague/Curves/Increase4"};
};

void RegisterLeagueContent();
// Adds the board generator with both curve lists and names the league asset list.
void ConfigureFashionLeague(FashionLeagueManager& manager);

}  // namespace pruxa
