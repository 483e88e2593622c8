#pragma once
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/core/CustomEventDataStore.h"

namespace pruxa {

// The challenges' entry fees and rewards, in table order: the challenge at position i takes pair i modulo the size.
class ChallengeDataStore : public CustomEventDataStore {
 public:
  using CostRewardTable = engine::OrderedMap<int, int>;

  static CostRewardTable BuiltInTable();
  // The remote "cost,reward;cost,reward" table, or the built-in one when it is empty, "-1" or does not read.
  CostRewardTable InitializeChallengeCostAndRewarded();
  // Reads a remote table text; the built-in table for empty, "-1" or a text that does not read.
  static CostRewardTable Parse(std::string_view text);
};

}  // namespace pruxa
