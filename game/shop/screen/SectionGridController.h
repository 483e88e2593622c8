#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/SectionGridCellView.h"
#include "game/shop/screen/ShopButtonBarController.h"
#include "game/shop/screen/ShopSlideManager.h"

namespace pruxa {

class InventoryManager;
class ShopSectionData;

// The shop's card grid: a section's items on a horizontally paged recycling list, one page of cards a cell,
// with the page dots following the page on screen.
class SectionGridController : public engine::Component, public engine::IRecyclingListSource {
  ENGINE_TYPE(SectionGridController)
 public:
  static constexpr const char* kTag = "[SECTION_GRID] ";

  engine::Ref<engine::RecyclingList> SectionGridScroller;
  engine::Ref<SectionGridCellView> CellViewTemplate;
  engine::Ref<ShopSlideManager> SlideManager;
  int SectionGridCellViewItemCount = 8;
  engine::Ref<engine::Image> SectionBgImage;
  engine::AssetHandle<engine::Sprite> CuteBg, StarBg, QueenBg, GoddessBg;
  engine::Ref<ShopButtonBarController> ButtonBarController;

  void OnDestroy() override;
  void Initialize(InventoryManager* inventory, ShopSectionData* section, bool isLockedItemSectionView);
  void ResetScrollView();
  void SetSectionStatus(bool on);
  void OpenShopItemCellView(int page);
  void OpenLockedShopItemCellView();
  void OpenCurrentSelectedShopItemCellView();
  int GetShopItemCellViewDataIndex(ItemId id, int defaultReturn) const;
  int GetLockedShopItemCellViewDataIndex() const;
  int GetPageCount() const;
  bool IsItemViewShown(ItemId id) const;
  SectionGridCellView* GetActiveCellView() const;
  void SetInteraction(bool on);
  void OnCellViewChanged(int page);
  // Rebuilds the bar under the grid for the page on screen.
  void InitializeShopButtonBarData();
  // The bar's random unlock: the toast without the gems, else the highlight routine on the page on screen.
  void OnBuyButton();
  void RandomUnlockShopItem(std::function<void(ItemId)> onComplete, int currentItemCost);
  void OnWatchAddButton();
  int ActivePage() const { return _activeCellViewDataIndex; }
  ShopSectionData* Section() const { return _sectionData; }

  int CellCount(engine::RecyclingList& list) override;
  float CellSize(engine::RecyclingList& list, int dataIndex) override;
  engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

 private:
  void ScrollerScrolled(engine::RecyclingList& list, engine::Vector2 value, float position);
  void Jump(int page);
  void OnRandomUnlockComplete(ItemId id, int cost);

  InventoryManager* _inventoryManager = nullptr;
  ShopSectionData* _sectionData = nullptr;
  int _activeCellViewDataIndex = 0;
};

}  // namespace pruxa
