/*
 * Builds reward text by joining one sprite tag and amount per resource, in bundle order, leaving
 * out amounts of zero or less.
 */
#include "game/ui/base/RewardCalculator.h"

#include "game/ui/base/ReadableNumbers.h"

namespace pruxa {

std::string RewardCalculator::GetResourceText(const Resource& resource) {
  const std::string amount = ReadableNumbers::FormatNumber(resource.amount);
  switch (resource.resourceType) {
    // A gem amount of 250000 ends in "+250K " after its tag; the trailing space separates it from
    // the next resource.
    case ResourceTypes::Gem: return "<sprite=\"new_gem\" index=0>+" + amount + " ";
    case ResourceTypes::Ticket: return "<sprite=\"ticket_icon\" index=0>+" + amount;
    case ResourceTypes::Crown: return "<sprite=\"crown_icon\" index=0>+" + amount;
  }
  return {};
}

std::string RewardCalculator::GetBundleContentAsString(const Bundle& bundle) {
  std::string out;
  for (const Resource& resource : bundle.resources)
    if (resource.amount > 0) out += GetResourceText(resource);
  return out;
}

}  // namespace pruxa
