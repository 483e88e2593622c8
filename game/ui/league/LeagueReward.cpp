/*
 * Reads league reward bundles without relying on their layout: Of pulls out the gem and ticket
 * amounts, and ForRank picks one rank's bundle from a list.
 */
#include "game/ui/league/LeagueReward.h"

namespace pruxa {

LeagueReward LeagueReward::Of(const Bundle& bundle) {
  LeagueReward r;
  bool gem = false, ticket = false;
  for (const Resource& resource : bundle.resources) {
    if (resource.resourceType == ResourceTypes::Gem && !gem) {
      r.Gems = resource.amount;
      gem = true;
    }
    if (resource.resourceType == ResourceTypes::Ticket && !ticket) {
      r.Tickets = resource.amount;
      ticket = true;
    }
  }
  return r;
}

std::optional<Bundle> LeagueReward::ForRank(const std::vector<Bundle>& rewards, int rank) {
  // Rank 1 maps to index 0; ranks below 1 are turned away before the cast, which would make a
  // negative index huge.
  if (rank < 1 || static_cast<size_t>(rank - 1) >= rewards.size()) return std::nullopt;
  return rewards[static_cast<size_t>(rank - 1)];
}

}  // namespace pruxa
