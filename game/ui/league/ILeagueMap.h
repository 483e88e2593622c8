#pragma once
#include <vector>

#include "game/modes/FashionLeagueData.h"

namespace pruxa {

// What the league's screens ask of the city map, whichever screen of the table implements it.
class ILeagueMap {
 public:
  virtual ~ILeagueMap() = default;
  virtual void ShowMap(const std::vector<FashionLeagueData>& leagues, int activeItemIndex) = 0;
  virtual void HideMap() = 0;
};

}  // namespace pruxa
