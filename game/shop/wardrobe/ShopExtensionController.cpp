/*
 * Collects the wardrobe parts below the character once and passes an outfit pair to them in turn.
 */
#include "game/shop/wardrobe/ShopExtensionController.h"

#include "engine/core/GameObject.h"

namespace pruxa {

void ShopExtensionController::Awake() { Collect(); }

void ShopExtensionController::Collect() {
  collected_ = true;
  _shopExtensions.clear();
  for (ShopExtension* e : gameObject()->GetComponentsInChildren<ShopExtension>(true)) _shopExtensions.emplace_back(e);
}

void ShopExtensionController::SetExtension(ItemType itemType, ItemId itemId) {
  if (!collected_) Collect();  // dressed before its first frame
  for (const engine::Ref<ShopExtension>& ref : _shopExtensions) {
    ShopExtension* e = ref.Get();
    if (!e) continue;
    // Hat and skin changes go to parts of all types, since hair depends on both; a part hears of
    // them before its own CheckItemId.
    if (itemType == ItemType::HATS)
      e->OnUpdateJewelry(itemId);
    else if (itemType == ItemType::SKIN)
      e->OnUpdateBody(itemId);
    if (e->CheckItemType(itemType)) e->CheckItemId(itemId);
  }
}

}  // namespace pruxa
