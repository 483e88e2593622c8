/*
 * Defines the interface for ordering items and models, two strategies behind it, and the sort and
 * comparison helpers that go with them. Comparisons answer a positive number when the first
 * argument belongs after the second, and zero leaves a pair as it stands. P1SortUtility orders
 * items only, while NullSortUtility treats all pairs as equal.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Enum.h"
#include "game/economy/Cost.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

class ItemSerializable;
class ModelSerializable;

ENGINE_ENUM(SortUtilityType, int, P1 = 0, NULL_SORT = 1);

// The shop's item order strategy, shared and replaced only when another type is asked for.
class SortUtility {
 public:
  // Larger than the priorities in the tables, which run from 1 to 5, so whatever has no entry
  // sorts last.
  static constexpr int kUnlisted = 200;

  virtual ~SortUtility() = default;
  virtual int OrderItem(const ItemSerializable& a, const ItemSerializable& b) const = 0;
  virtual int OrderModel(const ModelSerializable& a, const ModelSerializable& b) const = 0;

  // The reference lasts until Get is called with a different type.
  static SortUtility& Get(SortUtilityType type);
  static bool IsActiveType(SortUtilityType type);

  // Stable and in place: equal elements keep their order.
  template <class T>
  static void InsertionSort(std::vector<T>* list, const std::function<int(const T&, const T&)>& comparison) {
    if (!list) throw std::invalid_argument("list");
    if (!comparison) throw std::invalid_argument("comparison");
    // Starting at 1 lets empty and single-element lists pass untouched. The key is moved out
    // first, which frees a slot for the shifting: 3,1,2 becomes 1,3,2 and then 1,2,3.
    for (size_t i = 1; i < list->size(); ++i) {
      T key = std::move((*list)[i]);
      size_t j = i;
      // Only a strictly positive answer shifts an element, which is what keeps equal elements in
      // order.
      for (; j > 0 && comparison((*list)[j - 1], key) > 0; --j) (*list)[j] = std::move((*list)[j - 1]);
      (*list)[j] = std::move(key);
    }
  }
  static int CompareTo(int a, int b) { return a > b ? 1 : a < b ? -1 : 0; }
  // The negation cannot overflow, since CompareTo answers only -1, 0 or 1.
  static int CompareToReverse(int a, int b) { return -CompareTo(a, b); }

  int GetOfferTypePriority(const ItemSerializable& item) const;
  int GetOfferTypePriorityModel(const ModelSerializable& model) const;
  int GetCostTypePriority(const ItemSerializable& item) const;

 protected:
  SortUtility();

 private:
  static int Lowest(const std::map<OfferType, int>& table, const ItemSerializable* item);

  std::map<OfferType, int> OFFER_TYPE_PRIORITY_DICT;
  std::map<OfferType, int> MODEL_OFFER_TYPE_PRIORITY_DICT;
  std::map<CostType, int> COST_TYPE_PRIORITY_DICT;
};

// Ascending catalogue order number.
class P1SortUtility : public SortUtility {
 public:
  int OrderItem(const ItemSerializable& a, const ItemSerializable& b) const override;
  int OrderModel(const ModelSerializable&, const ModelSerializable&) const override { return 0; }
};

class NullSortUtility : public SortUtility {
 public:
  int OrderItem(const ItemSerializable&, const ItemSerializable&) const override { return 0; }
  int OrderModel(const ModelSerializable&, const ModelSerializable&) const override { return 0; }
};

}  // namespace pruxa
