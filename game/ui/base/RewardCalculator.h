#pragma once
#include <string>

#include "game/core/Bundle.h"

namespace pruxa {

// Reward contents as rich text with inline currency sprites.
class RewardCalculator {
 public:
  static std::string GetBundleContentAsString(const Bundle& bundle);
  static std::string GetResourceText(const Resource& resource);
};

}  // namespace pruxa
