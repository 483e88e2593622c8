#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/ShopSectionData.h"

namespace pruxa {

// The shop's scene singleton. So far its sections: built once per run from the section document and the
// inventory, at the first opening.
class ShopManager : public engine::Component {
  ENGINE_TYPE(ShopManager)
 public:
  static constexpr const char* kTag = "[SHOP_MANAGER] ";
  static inline engine::Ref<ShopManager> Instance;
  static constexpr ItemType kPageOrder[] = {ItemType::SKIN, ItemType::NECKLACE, ItemType::HEELS, ItemType::PET,
                                            ItemType::HATS, ItemType::BAGS,     ItemType::BRACELETS};
  static constexpr RareType kRarityOrder[] = {RareType::CUTE, RareType::STAR, RareType::QUEEN};

  void Awake() override;

  // Reads the section document and builds the sections if they are not built yet.
  void OpenSections();
  // The section list; later calls return the list built by the first.
  std::vector<ShopSectionData>& InitializeSectionDataList();
  static std::vector<ItemType> SetDataList(std::span<const ItemType> pages);
  static int SetCost(ItemType type, RareType rarity);
  static void SortSections(std::vector<ShopSectionData>& list);
  // The built section of that page and rarity, or none.
  ShopSectionData* GetSection(ItemType type, RareType rarity);
  // After a random gem unlock: count it, then re-price only that section.
  void UpdateCost(RareType rarity, ItemType type);
  bool SectionsBuilt() const { return _sectionDataList.has_value(); }

 private:
  std::optional<std::vector<ShopSectionData>> _sectionDataList;
};

}  // namespace pruxa
