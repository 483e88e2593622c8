#pragma once
#include <functional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa {

ENGINE_ENUM(CostType, int, GEM = 0, AD = 2, OTHER = 3, OTHERWITHAD = 4);
ENGINE_ENUM(CostState, int, NO_ENOUGH_GEM = 0, NO_ENOUGH_ADD_COUNT = 1, NO_SUPPORT = 2, COMPLETED = 3);

// An item's price, parsed from its catalogue string ("gem_N", "ad_N", "iap...", "...__N"), and its purchase.
// The owning item binds its ad count and unlock actions, so one Cost belongs to one item.
class Cost {
 public:
  static constexpr const char* kDefaultCost = "gem_1000";

  std::string cost;  // the only field in the catalogue JSON

  Cost() = default;  // filled by the JSON reader; parsed when the owning item initializes it
  explicit Cost(std::string rawCost);

  void Initialize(std::function<int()> adCostGetter, std::function<void(int)> setAdCount,
                  std::function<void()> adCostIncrement, std::function<void()> unlock,
                  std::function<void()> unlockAndSelect);

  CostType GetCostType() const { return costType_; }
  bool IsCostType(CostType type) const { return costType_ == type; }
  // The gem price (GEM) or ad price (AD, OTHERWITHAD); -1 with an error for another kind.
  int GetGemCost() const;
  int GetAdCost() const;
  int GetCurrentAdCount() const { return adCostGetter_ ? adCostGetter_() : 0; }
  void IncrementAddCount();
  void SetAdCount(int count);
  // Gems are taken and the item unlocked in one preference transaction: both are saved or neither is.
  CostState TryBuy(bool select, bool isAlternativeAd);
  static std::string GetDefaultCost(CostType& type);

 private:
  void Parse();
  CostState TryUnlockWithAds(bool select);
  void RunUnlock(bool select);
  void LogMismatch() const;

  CostType costType_ = CostType::GEM;
  int costCache_ = 0;
  int alternativeCost_ = -1;
  std::function<int()> adCostGetter_;
  std::function<void(int)> setAdCount_;
  std::function<void()> adCostIncrement_;
  std::function<void()> unlock_;
  std::function<void()> unlockAndSelect_;
};
ENGINE_JSON(Cost, cost)

}  // namespace pruxa
