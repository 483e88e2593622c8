#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CellView.h"
#include "game/shop/screen/ShopItemController.h"

namespace pruxa {

class InventoryManager;
class ItemSerializable;

// One page of the shop's grid: its cards in child order, the first ones bound to the page's items.
class SectionGridCellView : public engine::CellView {
  ENGINE_TYPE(SectionGridCellView)
 public:
  void Initialize(InventoryManager* inventory, const std::vector<ItemSerializable*>& items);
  std::vector<ShopItemController*> CollectShopItemViews(ShopItemController::ShopItemViewState state) const;
  void SetShopSectionGridCelLViewInteraction(bool on);
  // Every card of the page, bound or not, in child order.
  std::vector<ShopItemController*> Cards() const;

 private:
  std::vector<engine::Ref<ShopItemController>> _shopItemViewList;
};

}  // namespace pruxa
