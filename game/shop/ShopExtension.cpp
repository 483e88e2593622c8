/*
 * One id comparison drives both showing and hiding the object.
 */
#include "game/shop/ShopExtension.h"

#include "engine/core/GameObject.h"

namespace pruxa {

void ShopExtension::CheckItemId(pruxa::ItemId itemId) { gameObject()->SetActive(itemId == ItemId); }

}  // namespace pruxa
