/*
 * Decides whether an inventory item belongs to a section, by comparing type and rarity, by cost
 * for REWARDED sections, and by the looser rules of the shared accessory page when the layout is
 * not separated.
 */
#include "game/shop/screen/ShopSectionData.h"

#include "game/core/GameConstants.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

namespace {
bool IsJewelType(pruxa::ItemType type) {
  return type == ItemType::BRACELETS || type == ItemType::BAGS || type == ItemType::HATS || type == ItemType::NECKLACE;
}
}  // namespace

bool ShopSectionData::IsIncluded(const ItemSerializable& item) const {
  // Stays true for every kind but REWARDED. There a pet needs an AD or OTHERWITHAD cost, while
  // other types also get in with OTHER.
  bool k = true;
  if (SectionGridOfferType == SectionGridOfferType::REWARDED) {
    const Cost& cost = item.GetCost();
    k = item.GetItemType() == ItemType::PET
            ? cost.IsCostType(CostType::AD) || cost.IsCostType(CostType::OTHERWITHAD)
            : cost.IsCostType(CostType::AD) || cost.IsCostType(CostType::OTHER) || cost.IsCostType(CostType::OTHERWITHAD);
  }
  if (!GameConstants::IsSeperated()) {
    if (!item.IsEnableOnNotSeperated()) return false;
    if (ItemType == ItemType::NECKLACE) {
      // The shared accessory page: every accessory type, but not the empty bag, necklace and bracelet.
      const ItemId id = item.GetItemId();
      if (id == ItemId::EmptyBag || id == ItemId::EmptyNecklace || id == ItemId::EmptyBracelet) return false;
      // The item's type need not equal the section's here: a STAR hat belongs to the STAR necklace
      // section.
      return IsJewelType(item.GetItemType()) && k && item.GetRareType() == RareType;
    }
  }
  return item.GetItemType() == ItemType && item.GetRareType() == RareType && k;
}

}  // namespace pruxa
