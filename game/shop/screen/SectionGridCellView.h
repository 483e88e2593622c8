#pragma once
#include <functional>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/routine/Routine.h"
#include "game/core/AnimationCurveAsset.h"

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
  // Hops a highlight over the page's locked cards with waits from the curve, then unlocks and wears one drawn
  // anew and reports it; run on the grid component. With no locked card it reports ItemId::EMPTY.
  engine::Routine RandomUnlockAnim(std::function<void(ItemId)> onComplete, int currentItemCost);

  // The waits of the highlight hops, by hop over locked count (may pass 1).
  engine::ResRef<AnimationCurveAsset> RandomOpenAnimation;

 private:
  std::vector<engine::Ref<ShopItemController>> _shopItemViewList;
};

}  // namespace pruxa
