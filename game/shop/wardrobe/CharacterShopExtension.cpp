/*
 * Copies the item and type from the first other ShopExtension on the object, and changes nothing
 * when there is none.
 */
#include "game/shop/wardrobe/CharacterShopExtension.h"

#include "engine/core/GameObject.h"

namespace pruxa {

void CharacterShopExtension::SetId() {
  for (ShopExtension* other : gameObject()->GetComponents<ShopExtension>()) {
    if (other == this) continue;
    ItemId = other->ItemId;
    TypeId = other->TypeId;
    return;
  }
}

}  // namespace pruxa
