/*
 * Switches its own object on when the given item is in IdList and off otherwise, so an empty list
 * hides it.
 */
#include "game/shop/wardrobe/ShopListExtension.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace pruxa {

void ShopListExtension::CheckItemId(pruxa::ItemId itemId) {
  gameObject()->SetActive(std::find(IdList.begin(), IdList.end(), itemId) != IdList.end());
}

}  // namespace pruxa
