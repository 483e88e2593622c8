#include "game/shop/screen/SectionGridCellView.h"

#include "engine/core/GameObject.h"

namespace pruxa {

std::vector<ShopItemController*> SectionGridCellView::Cards() const {
  return gameObject()->GetComponentsInChildren<ShopItemController>(true);
}

void SectionGridCellView::Initialize(InventoryManager* inventory, const std::vector<ItemSerializable*>& items) {
  _shopItemViewList.clear();
  size_t i = 0;
  for (ShopItemController* card : Cards()) {
    ItemSerializable* item = i < items.size() ? items[i] : nullptr;
    ++i;
    card->Initialize(inventory, item);
    if (item) _shopItemViewList.emplace_back(card);
  }
}

std::vector<ShopItemController*> SectionGridCellView::CollectShopItemViews(
    ShopItemController::ShopItemViewState state) const {
  std::vector<ShopItemController*> out;
  for (const auto& ref : _shopItemViewList)
    if (ShopItemController* card = ref.Get(); card && card->GetItemViewState() == state) out.push_back(card);
  return out;
}

void SectionGridCellView::SetShopSectionGridCelLViewInteraction(bool on) {
  for (const auto& ref : _shopItemViewList)
    if (ShopItemController* card = ref.Get()) card->SetShopItemInteraction(on);
}

}  // namespace pruxa
