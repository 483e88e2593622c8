#pragma once
#include <optional>
#include <vector>

#include "game/core/Bundle.h"

namespace pruxa {

// A league reward bundle's gem and ticket amounts, each its first resource of that kind (0 without one), so a
// bundle of any shape or order reads the same.
struct LeagueReward {
  int Gems = 0;
  int Tickets = 0;

  static LeagueReward Of(const Bundle& bundle);
  // The bundle a rank earns: element rank - 1 of the list; none for ranks below 1 or past the list.
  static std::optional<Bundle> ForRank(const std::vector<Bundle>& rewards, int rank);
};

}  // namespace pruxa
