/*
 * Keeps one shared ordering strategy and ranks items and models by fixed priority tables, where a
 * lower number comes first. Get builds the strategy for the requested type and reuses it until
 * another type is requested. The offer rankings of items and models share Lowest, each with its
 * own table.
 */
#include "game/economy/SortUtility.h"

#include <optional>

#include "engine/core/Statics.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"

namespace pruxa {

namespace {
struct Shared {
  std::unique_ptr<SortUtility> sortUtility;
  std::optional<SortUtilityType> activeType;
};
Shared g;
engine::StaticReset reset([] { g = Shared(); });
}  // namespace

SortUtility::SortUtility()
    : OFFER_TYPE_PRIORITY_DICT{{OfferType::CUSTOMIZATION, 1}, {OfferType::RED_CARPET, 2}, {OfferType::PROGRESSION, 3},
                               {OfferType::MODEL, 4}, {OfferType::OTHER, 5}},
      MODEL_OFFER_TYPE_PRIORITY_DICT{{OfferType::CUSTOMIZATION, 1}, {OfferType::RED_CARPET, 3},
                                     {OfferType::PROGRESSION, 5}, {OfferType::MODEL, 2}, {OfferType::OTHER, 4}},
      COST_TYPE_PRIORITY_DICT{{CostType::GEM, 1}, {CostType::AD, 2}, {CostType::OTHER, 3}} {}

SortUtility& SortUtility::Get(SortUtilityType type) {
  if (!IsActiveType(type)) {
    // Assigning the new strategy destroys the old one, so references from an earlier Get must not
    // be kept across a change of type.
    if (type == SortUtilityType::P1)
      g.sortUtility = std::make_unique<P1SortUtility>();
    else
      g.sortUtility = std::make_unique<NullSortUtility>();
    g.activeType = type;
  }
  return *g.sortUtility;
}

bool SortUtility::IsActiveType(SortUtilityType type) { return g.sortUtility && g.activeType == type; }

int SortUtility::Lowest(const std::map<OfferType, int>& table, const ItemSerializable* item) {
  int best = kUnlisted;
  if (!item) return best;
  // The best of several offers wins: an item listed under RED_CARPET and PROGRESSION ranks 2 in
  // the item table and 3 in the model table.
  for (const auto& [offer, priority] : table)
    if (item->IsOfferType(offer) && priority < best) best = priority;
  return best;
}

int SortUtility::GetOfferTypePriority(const ItemSerializable& item) const { return Lowest(OFFER_TYPE_PRIORITY_DICT, &item); }

int SortUtility::GetOfferTypePriorityModel(const ModelSerializable& model) const {
  // A model has no offers of her own here; her default skin stands in, and without one she ranks
  // as kUnlisted.
  return Lowest(MODEL_OFFER_TYPE_PRIORITY_DICT, model.GetDefaultSkinItem());
}

int SortUtility::GetCostTypePriority(const ItemSerializable& item) const {
  auto it = COST_TYPE_PRIORITY_DICT.find(item.GetCost().GetCostType());
  return it == COST_TYPE_PRIORITY_DICT.end() ? kUnlisted : it->second;
}

int P1SortUtility::OrderItem(const ItemSerializable& a, const ItemSerializable& b) const {
  return CompareTo(a.GetItemOrderNum(), b.GetItemOrderNum());
}

}  // namespace pruxa
