#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/SectionButton.h"

namespace pruxa {

class ShopSectionData;

// The shop's section tabs: three buttons in child order, paired with CUTE, STAR and QUEEN.
class ShopSectionButtonManager : public engine::Component {
  ENGINE_TYPE(ShopSectionButtonManager)
 public:
  // Once: later calls keep the first list.
  void CollectSectionButtons();
  void InitializeSectionButtons(ItemType itemType);
  void InitSectionButtons(ItemType itemType) { InitializeSectionButtons(itemType); }
  void InternalSectionClick(RareType rareType);
  void RefreshSectionsButtons(RareType activeType);
  static void SetActiveColorSectionButtons(const std::vector<engine::Ref<SectionButton>>& buttons, bool active);
  // A QUEEN section's locked items that only an offer gives go to its end.
  static void ApplyQueenOtherSort(ShopSectionData& section);
  const std::vector<engine::Ref<SectionButton>>& Buttons() const { return _sectionButtonList; }

 private:
  std::vector<engine::Ref<SectionButton>> _sectionButtonList;
  bool _collected = false;
};

}  // namespace pruxa
