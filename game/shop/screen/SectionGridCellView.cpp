/*
 * Binds one page's cards to its items, tracks which cards hold an item, and runs the random unlock
 * over the locked ones. Binding fills the list of bound cards; the state query, the interaction
 * switch and the unlock all read that list, so they find nothing until a page is bound. The unlock
 * works on a snapshot of locked cards taken at its start and reports an item id to its caller,
 * which takes the gems.
 */
#include "game/shop/screen/SectionGridCellView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

std::vector<ShopItemController*> SectionGridCellView::Cards() const {
  return gameObject()->GetComponentsInChildren<ShopItemController>(true);
}

void SectionGridCellView::Initialize(InventoryManager* inventory, const std::vector<ItemSerializable*>& items) {
  _shopItemViewList.clear();
  size_t i = 0;
  // Surplus cards are initialized with null and stay out of the list: 3 items on 8 cards list 3.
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

engine::Routine SectionGridCellView::RandomUnlockAnim(std::function<void(ItemId)> onComplete, int currentItemCost) {
  using State = ShopItemController::ShopItemViewState;
  const engine::Ref<SectionGridCellView> self = this;
  std::vector<engine::Ref<ShopItemController>> locked;
  for (ShopItemController* card : CollectShopItemViews(State::LOCKED)) locked.emplace_back(card);
  const int count = static_cast<int>(locked.size());
  if (count == 0) {
    if (onComplete) onComplete(ItemId::EMPTY);
    co_return;
  }
  const int cards = static_cast<int>(_shopItemViewList.size());
  // Outside the range 0 to count - 1, so the first draw is not taken for a repeat.
  int last = count + 1;
  // A single locked card has no other to hop to, so it is chosen without a wait.
  for (int i = 0; i < cards && count != 1; ++i) {
    int r = engine::Random::Range(0, count);
    while (count > 1 && r == last) r = engine::Random::Range(0, count);
    last = r;
    ShopItemController* card = locked[static_cast<size_t>(r)].Get();
    if (card) card->SetRandomHighlightView(true);
    const AnimationCurveAsset* curve = RandomOpenAnimation.Get();
    // Divides by the locked count though the hops follow the bound cards: 8 cards with 3 locked
    // run from 0 to 7/3.
    const float at = static_cast<float>(i) / static_cast<float>(count);
    co_await engine::Wait::Seconds(curve ? curve->Curve.Evaluate(at) : 0.1f);
    // The cell may be gone after the wait, and the next hop reads its members.
    if (!self.Get()) co_return;
    if (ShopItemController* again = locked[static_cast<size_t>(r)].Get()) again->SetRandomHighlightView(false);
  }
  ShopItemController* chosen = locked[static_cast<size_t>(engine::Random::Range(0, count))].Get();
  ItemSerializable* item = chosen ? chosen->GetBinding() : nullptr;
  if (!item) {
    if (onComplete) onComplete(ItemId::EMPTY);
    co_return;
  }
  const ItemId id = item->GetItemId();
  item->UnlockAndSelectItem(true, currentItemCost);
  if (onComplete) onComplete(id);
}

}  // namespace pruxa
