#pragma once
#include <optional>
#include <utility>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/shop/screen/ShopSectionButtonManager.h"
#include "game/shop/screen/ShopNavigationData.h"
#include "game/shop/screen/ShopSectionData.h"

namespace pruxa {

// The shop's scene singleton: its sections (built once per run at the first opening), which page and section an
// opening lands on, the page and section tabs, and the item listeners that follow what is worn.
class ItemSerializable;

class ShopManager : public engine::Component {
  ENGINE_TYPE(ShopManager)
 public:
  static constexpr const char* kTag = "[SHOP_MANAGER] ";
  static inline engine::Ref<ShopManager> Instance;
  static constexpr ItemType kPageOrder[] = {ItemType::SKIN, ItemType::NECKLACE, ItemType::HEELS, ItemType::PET,
                                            ItemType::HATS, ItemType::BAGS,     ItemType::BRACELETS};
  static constexpr RareType kRarityOrder[] = {RareType::CUTE, RareType::STAR, RareType::QUEEN};

  // The page tabs of the standard and the simplified layout, and the section tabs.
  engine::Ref<ShopPageButtonManager> PageButtonManagerA;
  engine::Ref<ShopPageButtonManager> PageButtonManagerB;
  engine::Ref<ShopSectionButtonManager> SectionButtonManager;
  engine::Ref<SectionGridController> SectionGrid;
  engine::Ref<engine::GameObject> ShopObject;  // its canvas group is the shop's input switch

  void Awake() override;

  // Takes the page tab manager of the layout in use and the section tab manager.
  void InitButtonManagers();
  void Open(ItemType itemType, RareType rareType);
  void Close();
  void NavigateTo(const ShopNavigationData& data);
  void InternalPageClick(ItemType itemType);
  void InternalSectionClick(RareType rareType);
  void OnShopPageUpdate(ItemType itemType);
  void LoadState(ShopSectionData& section);
  ShopSectionData* GetShopSectionData(ItemType type, RareType rarity) { return GetSection(type, rarity); }
  void SetShopInteraction(bool on);
  // An item change: reopens the page of a newly worn item that is not on the grid's page already.
  void ShopRefresh(ItemSerializable& item);
  // The page a forced-rarity landing opens: one with a QUEEN item still to win.
  ItemType SelectItemPage(ItemType requested);
  // The rarity of the worn item of that page; CUTE when there is none.
  static RareType GetSelectedItemRareType(ItemType itemType);
  bool IsLockedItemSectionView() const { return _isLockedItemSectionView; }
  RareType GetForceRareType() const { return _forceRareType; }
  void SetLockedViewABVariables(bool locked, RareType rareType) {
    _isLockedItemSectionView = locked;
    _forceRareType = rareType;
  }
  // The section on the grid now, or none before the first load.
  ShopSectionData* ShownSection() const { return _shownSection; }
  ShopPageButtonManager* PageButtons() const { return _shopPageButtonManager.Get(); }
  ShopSectionButtonManager* SectionButtons() const { return _shopSectionButtonManager.Get(); }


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
  void ShopOpenTimeEvent();
  void ShopCloseTimeEvent();
  void SubscribeToItems();
  void UnsubscribeFromItems();
  static bool CheckItemListIfAllUnlocked(ItemType type);
  ItemType AccessoryPick();

  engine::Ref<ShopPageButtonManager> _shopPageButtonManager;
  engine::Ref<ShopSectionButtonManager> _shopSectionButtonManager;
  bool _isLockedItemSectionView = false;
  RareType _forceRareType = RareType::EMPTY;
  double _startTime = 0;
  ShopSectionData* _shownSection = nullptr;
  std::vector<std::pair<ItemSerializable*, engine::Subscription>> _itemListeners;
  std::optional<std::vector<ShopSectionData>> _sectionDataList;
};

}  // namespace pruxa
