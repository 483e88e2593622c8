/*
 * Pairs the section tabs of a page with the shop's sections and loads a section when its tab is
 * clicked. CollectSectionButtons fills the list once and has to run before
 * InitializeSectionButtons, which is repeated for each page and binds every usable tab to its
 * section. A click relights the tabs, sorts the section if it is a QUEEN one, hands it to
 * ShopManager and then tells the showroom. InternalSectionClick takes the tab's own Click, while
 * RefreshSectionsButtons only changes colours.
 */
#include "game/shop/screen/ShopSectionButtonManager.h"

#include <functional>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/SortUtility.h"
#include "game/shop/screen/SectionButton.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopSectionData.h"
#include "game/shop/showroom/ShowroomLocator.h"

namespace pruxa {

void ShopSectionButtonManager::CollectSectionButtons() {
  if (_collected) return;
  _collected = true;
  // The argument true includes inactive children, which matters because tabs without a section are
  // switched off.
  for (SectionButton* button : gameObject()->GetComponentsInChildren<SectionButton>(true))
    _sectionButtonList.emplace_back(button);
}

void ShopSectionButtonManager::InitializeSectionButtons(ItemType itemType) {
  ShopManager* shop = ShopManager::Instance.Get();
  for (size_t i = 0; i < _sectionButtonList.size(); ++i) {
    SectionButton* button = _sectionButtonList[i].Get();
    if (!button) continue;
    // Position decides the rarity: tab 0 takes the first entry of kRarityOrder. A tab beyond the
    // end of that array gets EMPTY and is hidden below.
    const RareType rarity = i < std::size(ShopManager::kRarityOrder) ? ShopManager::kRarityOrder[i] : RareType::EMPTY;
    ShopSectionData* section = shop && rarity != RareType::EMPTY ? shop->GetShopSectionData(itemType, rarity) : nullptr;
    // A tab is hidden when its section is missing or has no items, so a visible one had something
    // to show when it was set up.
    if (!section || section->GetItemSerializableList().empty()) {
      button->gameObject()->SetActive(false);
      continue;
    }
    button->gameObject()->SetActive(true);
    button->SetSectionNameAndGridId(engine::EnumName(rarity), itemType, rarity);
    engine::Ref<SectionButton> ref = button;
    // The section is captured as a raw pointer, so ShopManager has to keep it alive and in place
    // for as long as this listener can fire.
    button->SetOnSectionButtonClick([this, ref, section] {
      SectionButton* self = ref.Get();
      if (!self) return;
      SetActiveColorSectionButtons(_sectionButtonList, false);
      self->SetActiveColor(true);
      // Sorted before LoadState, so the state is loaded from the final order.
      ApplyQueenOtherSort(*section);
      if (ShopManager* s = ShopManager::Instance.Get()) s->LoadState(*section);
      ShowroomLocator::GetShowroom().OnSectionButton(self->ShopPageId, self->GetSectionGridId());
    });
  }
}

void ShopSectionButtonManager::InternalSectionClick(RareType rareType) {
  for (auto& ref : _sectionButtonList)
    if (SectionButton* button = ref.Get(); button && button->GetSectionGridId() == rareType) {
      button->Click();
      return;
    }
  // Reached when no live tab carries that rarity; the selection then stays as it was.
  engine::Log::Error(std::string(ShopManager::kTag) + engine::Format("{0} section button null", engine::EnumName(rareType)));
}

void ShopSectionButtonManager::RefreshSectionsButtons(RareType activeType) {
  // All tabs are darkened first, so a rarity without a tab leaves none lit.
  SetActiveColorSectionButtons(_sectionButtonList, false);
  for (auto& ref : _sectionButtonList)
    if (SectionButton* button = ref.Get(); button && button->GetSectionGridId() == activeType) {
      button->SetActiveColor(true);
      return;
    }
}

void ShopSectionButtonManager::SetActiveColorSectionButtons(const std::vector<engine::Ref<SectionButton>>& buttons,
                                                            bool active) {
  for (const auto& ref : buttons)
    if (SectionButton* button = ref.Get()) button->SetActiveColor(active);
}

void ShopSectionButtonManager::ApplyQueenOtherSort(ShopSectionData& section) {
  if (section.RareType != RareType::QUEEN) return;
  // All three conditions must hold: once such an item is unlocked it counts as an ordinary one
  // again, and so does a null entry.
  const auto offerOnly = [](const ItemSerializable* item) {
    return item && item->IsItemLocked() && item->IsOfferType(OfferType::OTHER);
  };
  // A result of 1 puts a behind b, -1 puts it ahead, and 0 ranks two ordinary items as equal. With
  // X as an offer item, the list X, A, B becomes A, B, X.
  const std::function<int(ItemSerializable* const&, ItemSerializable* const&)> compare =
      [&offerOnly](ItemSerializable* const& a, ItemSerializable* const& b) {
        if (offerOnly(a)) return 1;
        if (offerOnly(b)) return -1;
        return 0;
      };
  // Works on the section's own list, so the new order remains after the click.
  SortUtility::InsertionSort(&section.GetItemSerializableList(), compare);
}

}  // namespace pruxa
